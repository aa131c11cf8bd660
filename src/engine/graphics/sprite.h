#pragma once

#include "engine/base/geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tillside {

class Bitmap;
class Picture;

// A picture to draw: a piece of the game's art or a downloaded image. Cheap to copy; the default one is empty.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Picture> picture) : _picture(std::move(picture)) {}

    // The file "<name>.svg" anywhere below "art/". "name#rrggbb" gives its currentColor that colour.
    static Sprite Find(std::string_view name); // empty when there is none
    static Sprite Get(std::string_view name);  // throws Error when there is none
    // From the bytes of a PNG, JPEG or WebP file; empty when they don't decode.
    static Sprite Decode(std::string_view bytes, std::string name);
    static Sprite FromBitmap(Bitmap bitmap, std::string name);

    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& GetName() const;
    // As authored: in canvas units, or hundredths of a world unit.
    Vec2 GetSize() const;
    Vec2 GetPivot() const;
    Margins GetSlice() const;
    // How far in from each side it fills every pixel, where it says so.
    std::optional<Margins> GetOpaque() const;

    const Picture* GetPicture() const { return _picture.get(); }

private:
    std::shared_ptr<Picture> _picture;
};

// A template names a sprite; an empty text is the empty sprite.
void ParseField(std::string_view text, Sprite& value);

} // namespace tillside
