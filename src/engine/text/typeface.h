#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/text/font.h"

#include <functional>
#include <memory>

namespace tillside {

// One font file. Lengths are in ems unless they are called pixels.
class Typeface {
public:
    // The font's own face, or the first other one that has the character.
    static const Typeface& For(Font font, char32_t character);

    // `file` is below one of the system's font folders. Throws Error, naming the package, when it isn't there.
    Typeface(std::string_view file, std::string_view package);
    ~Typeface();

    // Tells its glyphs from others in the atlas.
    uint64_t GetId() const { return _id; }

    struct ShapedGlyph {
        uint32_t Index;
        // The position of its character in the run.
        size_t Character;
        float Advance;
        Vec2 Offset;
        // What it inks, from its origin. No wider than a point for a blank.
        Rect Ink;
    };
    // Many texts show the same runs, which are shaped once while they keep coming back. What it gives holds until the
    // next call.
    const std::vector<ShapedGlyph>& Shape(std::u32string_view run) const;

    // How a glyph is turned into pixels.
    struct Pen {
        float EmPixels;
        float OutlinePixels;
        // How far right of a whole pixel its origin lies.
        float Phase;
    };
    // The whole pixels that a glyph of that ink touches, from its origin, with a clear margin. Empty for a blank.
    static Rect GetPixelBounds(const Rect& ink, const Pen& pen);
    // White, and as large as those bounds. `ink` is the glyph's, as Shape gives it.
    Bitmap Rasterise(uint32_t glyph, const Rect& ink, const Pen& pen) const;
    // The same, for any thread: it holds the font for as long as it lives, and may run beside other renderings.
    std::function<Bitmap()> RasteriseLater(uint32_t glyph, const Rect& ink, const Pen& pen) const;

private:
    struct Handles;
    struct ShapedRuns;

    bool Has(char32_t character) const;
    std::vector<ShapedGlyph> ShapeAnew(std::u32string_view run) const;
    Rect InkOf(uint32_t glyph) const;

    std::shared_ptr<Handles> _handles;
    std::unique_ptr<ShapedRuns> _shaped;
    uint64_t _id;
};

} // namespace tillside
