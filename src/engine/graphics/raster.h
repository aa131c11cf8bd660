#pragma once

#include "engine/base/geometry.h"

#include <array>
#include <cstdint>
#include <span>

namespace tillside {

class Texture;

// Names one rendering of a picture or a glyph.
struct RasterKey {
    // From NewRasterSource.
    uint64_t Source = 0;
    // Whatever tells that source's renderings apart, such as their sizes.
    std::array<int, 4> Variant{};

    bool operator==(const RasterKey&) const = default;
};

// A number that was never given out before.
uint64_t NewRasterSource();

// Where a rendering lies in a texture. It holds until the next one is added.
struct Raster {
    Texture* Sheet = nullptr;
    // The upper left corner, in texels from the texture's.
    Vec2 Corner;
    Vec2 Size;
    // The part that holds anything, in texels from the lower left corner, a texel wider on each side for the filter.
    Rect Shown;
    // What holds anything, in whole texels from the lower left corner and not a texel wider: a patch that takes a texel
    // for each pixel draws these alone. None where they are not known.
    const Rect* Pieces = nullptr;
    uint32_t PieceCount = 0;
    // The same with a texel more of what a filter reads around what shows, for a patch that is filtered; they follow
    // the others. None where one rectangle holds it all.
    uint32_t FilteredPieceCount = 0;

    bool operator==(const Raster&) const = default;

    // The texel at a point measured from the rendering's lower left corner.
    Vec2 TexelAt(Vec2 point) const { return Corner + Vec2{point.X, Size.Y - point.Y}; }
    std::span<const Rect> GetPieces() const { return {Pieces, PieceCount}; }
    std::span<const Rect> GetFilteredPieces() const { return {Pieces + PieceCount, FilteredPieceCount}; }
};

} // namespace tillside
