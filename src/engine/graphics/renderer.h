#pragma once

#include "engine/graphics/bitmap.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

struct SDL_Window;

namespace tillside {

// Pixels that a Renderer can draw from.
class Texture {
public:
    virtual ~Texture() = default;
    virtual void Write(const Bitmap& bitmap, int left, int top) = 0;
    // With a rim of one texel all round that repeats the bitmap's edge, from `left`, `top`.
    virtual void WriteWithRim(const Bitmap& bitmap, int left, int top) { Write(bitmap.WithRim(), left, top); }
};

struct Vertex {
    // In Screen pixels.
    Vec2 Position;
    Vec2 Texel;
};

// A convex piece of a texture, evenly tinted.
struct Polygon {
    // A rectangle gains at most one corner from each side of a clip and of a wedge.
    static constexpr size_t MostCorners = 12;

    std::array<Vertex, MostCorners> Corners;
    size_t CornerCount = 0;
    Pixel Tint = WhitePixel;
    // A piece of a larger polygon that is filtered takes that one's map from the screen to the texels, and counts the
    // samples of its rows from that one's left edge, so that it fills each pixel exactly as the whole would.
    struct Whole {
        Affine ToTexels;
        float Left = 0;
    };
    std::optional<Whole> PieceOf;

    std::span<const Vertex> GetCorners() const { return {Corners.data(), CornerCount}; }
};

// The map from the screen to the texture that the processor fills a polygon by: from its largest triangle.
Affine ScreenToTexels(std::span<const Vertex> corners);

// Fills textured polygons, with bilinear filtering.
class Renderer {
public:
    // Null when the window has no graphics card behind it.
    static std::unique_ptr<Renderer> CreateAccelerated(SDL_Window& window);
    // Draws with the processor; without a window, only into memory. Fills eight pixels at a time where the processor
    // can, unless `wideVectors` is false, and four otherwise, which gives the same pixels.
    static std::unique_ptr<Renderer> CreateSoftware(SDL_Window* window, bool wideVectors = true);
    virtual ~Renderer() = default;

    virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;

    // `picture` is where to draw, in pixels from the window's upper left corner. What the frame draws lies on black.
    virtual void BeginFrame(const Rect& picture) = 0;
    // One batch, in runs that lie apart: what was drawn anew, and what is sent again from where it was kept.
    virtual void Draw(Texture& texture, std::span<const std::span<const Polygon>> runs) = 0;
    void Draw(Texture& texture, std::span<const Polygon> polygons) { Draw(texture, std::span(&polygons, 1)); }
    // Gives how many pixels of the picture were filled anew.
    virtual int64_t EndFrame() = 0;
    // How many pixels the last frame filled, each as often as it was filled.
    virtual int64_t GetFilledPixels() const { return 0; }
    virtual Bitmap ReadPicture() = 0;
    virtual void Present() = 0;
    // The window has lost what it showed: the next Present sends all of the picture.
    virtual void ForgetShown() = 0;
};

} // namespace tillside
