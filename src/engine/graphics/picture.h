#pragma once

#include "engine/graphics/bitmap.h"

#include <array>
#include <memory>
#include <optional>

namespace tillside {

struct Asset;

// What a Sprite shows, which can be turned into pixels at any size. It may be rasterised on any thread, by several at
// once; what it learns of its slices is noted on the frame's thread alone.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    struct Shape {
        Vec2 Size;
        Vec2 Pivot{0.5f, 0.5f};
        Margins Slice;
        // How far in from each side the picture fills every pixel; for a sliced one, how far in its straight sides
        // between the corners do.
        std::optional<Margins> Opaque;
        // In pixels to a side. What is shown larger is enlarged from this size.
        float LargestRaster = 2560;
    };

    // `color` is "#rrggbb" for the file's currentColor, or empty. Throws Error, with file and line, for a file that
    // is not well-formed or has no valid shape; one that librsvg can't read fails so where it is first rasterised.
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
    // Where each of the nine slices shows anything, row by row from the lower left, in fractions of the picture: empty
    // for a slice that shows nothing, such as the middle of an outline. Learnt from the first rendering noted, or else
    // from one at the picture's own size. It holds at any size to within a pixel of that rendering and one of the
    // present one.
    using SliceBounds = std::array<Rect, 9>;
    const SliceBounds& GetShownSlices() const;
    void NoteShownSlices(const Bitmap& rendering) const;

protected:
    Picture(std::string name, Shape shape);

private:
    std::string _name;
    Shape _shape;
    uint64_t _id;
    mutable std::optional<SliceBounds> _shownSlices;
};

} // namespace tillside
