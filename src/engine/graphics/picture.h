#pragma once

#include "engine/graphics/bitmap.h"

#include <memory>
#include <optional>

namespace tillside {

struct Asset;

// What a Sprite shows, which can be turned into pixels at any size.
class Picture {
public:
    struct Shape {
        Vec2 Size;
        Vec2 Pivot{0.5f, 0.5f};
        Margins Slice;
        // In pixels to a side. What is shown larger is enlarged from this size.
        float LargestRaster = 2560;
    };

    // `color` is "#rrggbb" for the file's currentColor, or empty. Throws Error, with file and line, for a bad file.
    static std::shared_ptr<Picture> FromSvg(const Asset& asset, std::string_view color);
    static std::shared_ptr<Picture> FromBitmap(Bitmap bitmap, std::string name);
    virtual ~Picture() = default;

    const std::string& GetName() const { return _name; }
    const Shape& GetShape() const { return _shape; }
    // No other picture has it, even after this one is gone.
    uint64_t GetId() const { return _id; }

    // May come out smaller than asked for, when there is no more detail to show.
    virtual Bitmap Rasterise(int width, int height) const;
    // A rectangle of whole pixels, from the upper left corner.
    struct Pixels {
        int Left;
        int Top;
        int Width;
        int Height;
    };
    // Just that part of the rendering at `width` x `height`, with the same pixels there.
    virtual Bitmap RasterisePart(int width, int height, const Pixels& part) const = 0;
    // Whether nothing at all shows between the slice borders, as in an outline, so that a stretched middle can be left
    // out. Known after the first question, which rasterises that middle once at the picture's own size.
    bool IsHollow() const;

protected:
    Picture(std::string name, Shape shape);

private:
    std::string _name;
    Shape _shape;
    uint64_t _id;
    mutable std::optional<bool> _hollow;
};

} // namespace tillside
