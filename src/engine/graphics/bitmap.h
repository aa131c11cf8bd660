#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tillside {

// 0xAARRGGBB, the colour already multiplied by the opacity, so that filtering leaves no dark fringe.
using Pixel = uint32_t;

constexpr Pixel WhitePixel = 0xffffffff;
constexpr Pixel BlackPixel = 0xff000000;

Pixel ToPixel(Color color);
Pixel ToGrey(Pixel pixel);

// Memory for pixels that comes clear. A large block comes as fresh pages from the system, which take no memory until
// something is written into them, so a page of the atlas costs what is drawn into it and not its whole size.
class ClearPixels {
public:
    using value_type = Pixel;
    template <class Other>
    struct rebind {
        using other = ClearPixels;
    };

    static Pixel* allocate(size_t count);
    static void deallocate(Pixel* pixels, size_t count) noexcept;
    // A pixel made without a value keeps the clear one that it came with.
    static void construct(Pixel*) noexcept {}
    static void construct(Pixel* pixel, Pixel value) noexcept { *pixel = value; }
    friend bool operator==(ClearPixels, ClearPixels) noexcept { return true; }
};

// A grid of pixels in memory, the top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = 0);
    // From the bytes of a PNG, JPEG or WebP file.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    Vec2 GetSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    int GetPitch() const { return _width * static_cast<int>(sizeof(Pixel)); }

    Pixel* Row(int y) { return _pixels.data() + static_cast<ptrdiff_t>(y) * _width; }
    const Pixel* Row(int y) const { return _pixels.data() + static_cast<ptrdiff_t>(y) * _width; }

    void Fill(Pixel pixel);
    void Paste(const Bitmap& source, int left, int top);
    // As Paste of source.WithRim(), without making it.
    void PasteWithRim(const Bitmap& source, int left, int top);
    void TurnGrey();
    // Rectangles that hold every pixel that isn't clear, each once, and as few clear ones as is worth it, in pixels
    // from the upper left corner: bands of rows, each cut to the columns that show anything in it, and in two where all
    // of its rows are clear across the middle column, as a ring's are. A band, or a half of one, is a piece of its own
    // only where that leaves out at least `spared` pixels more than drawing it with the next. One rectangle, the
    // smallest that holds all, for art whose clear margins hardly vary; none when nothing shows. With a `reach` of 1,
    // they hold every pixel within one of one that isn't clear, as far as the bitmap goes: all that a filter reads.
    std::vector<Rect> FindShownPieces(int spared, int reach = 0) const;
    // One pixel larger on every side, repeating its edge.
    Bitmap WithRim() const;

    // Creates missing folders; throws Error.
    void SavePng(const std::string& path) const;
    // The bytes of a PNG file of it, with the opacity unmultiplied again; throws Error.
    std::string EncodePng() const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel, ClearPixels> _pixels;
};

} // namespace tillside
