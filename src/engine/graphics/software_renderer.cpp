#include "engine/base/numbers.h"
#include "engine/graphics/native.h"
#include "engine/graphics/renderer.h"

#include <SDL_video.h>

#include <algorithm>
#include <cmath>

// SDL's own software renderer samples the nearest texel and truncates vertices, which frays whatever turns or scales.

namespace tillside {
namespace {

// Two channels of a pixel are worked on at once, with room for a product between them.
constexpr Pixel EvenChannels = 0x00ff00ff;
constexpr Pixel WholeWeight = 256;

// Texel coordinates step along a row as fixed-point numbers.
constexpr int FractionBits = 16;
constexpr int64_t OneTexel = 1 << FractionBits;

Pixel Mix(Pixel from, Pixel to, Pixel weight) {
    const Pixel rest = WholeWeight - weight;
    const Pixel even = (from & EvenChannels) * rest + (to & EvenChannels) * weight;
    const Pixel odd = (from >> 8 & EvenChannels) * rest + (to >> 8 & EvenChannels) * weight;
    return (even >> 8 & EvenChannels) | (odd & ~EvenChannels);
}

Pixel Multiply(Pixel a, Pixel b) {
    const auto channel = [a, b](int shift) { return ((a >> shift & 0xff) * ((b >> shift & 0xff) + 1)) >> 8 << shift; };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

void Blend(Pixel& below, Pixel above) {
    if (above >= BlackPixel)
        below = above;
    else if (above != 0)
        below = above + Mix(below, 0, above >> 24);
}

// The first pixel whose centre lies at or after the edge, so that polygons which share it neither overlap nor gape.
int PixelAfter(float edge, int limit) {
    return std::clamp(ToInt(std::ceil(edge - 0.5f)), 0, limit);
}

// The map from the screen to the texture, taken from the polygon's largest triangle.
Affine ScreenToTexels(std::span<const Vertex> corners) {
    const Vertex& first = corners[0];
    Affine screen{{}, {}, {}};
    Affine texels;
    for (size_t index = 2; index < corners.size(); ++index) {
        const Vertex& second = corners[index - 1];
        const Vertex& third = corners[index];
        const Affine triangle{second.Position - first.Position, third.Position - first.Position, first.Position};
        if (std::abs(triangle.Determinant()) >= std::abs(screen.Determinant())) {
            screen = triangle;
            texels = {second.Texel - first.Texel, third.Texel - first.Texel, first.Texel};
        }
    }
    return texels * screen.Inverse();
}

// From where to where the polygon covers the line at height `y`.
std::pair<float, float> SpanAt(std::span<const Vertex> corners, float y) {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    Vec2 previous = corners.back().Position;
    for (const Vertex& corner : corners) {
        const bool rises = previous.Y < corner.Position.Y;
        const Vec2 low = rises ? previous : corner.Position;
        const Vec2 high = rises ? corner.Position : previous;
        if (low.Y <= y && y < high.Y) {
            const float x = Lerp(low.X, high.X, (y - low.Y) / (high.Y - low.Y));
            left = std::min(left, x);
            right = std::max(right, x);
        }
        previous = corner.Position;
    }
    return {left, right};
}

class SoftwareTexture final : public Texture {
public:
    SoftwareTexture(int width, int height) : _texels(width, height) {}

    void Write(const Bitmap& bitmap, int left, int top) override { _texels.Paste(bitmap, left, top); }

    // Blends a line of the texture, from `start` by `step` for each pixel, over a run of pixels.
    void BlendOver(std::span<Pixel> run, Vec2 start, Vec2 step, Pixel tint) const {
        // Half a step of the filter's weight, so that a texel's centre falls on that texel alone.
        constexpr int64_t Rounding = OneTexel / WholeWeight / 2;
        int64_t u = ToFixed(start.X - 0.5f) + Rounding;
        int64_t v = ToFixed(start.Y - 0.5f) + Rounding;
        const int64_t stepU = ToFixed(step.X);
        const int64_t stepV = ToFixed(step.Y);
        if (stepU == 0 && stepV == 0) {
            const Pixel flat = Multiply(Sample(u, v), tint);
            for (Pixel& pixel : run)
                Blend(pixel, flat);
            return;
        }
        for (Pixel& pixel : run) {
            const Pixel texel = Sample(u, v);
            Blend(pixel, tint == WhitePixel || texel == 0 ? texel : Multiply(texel, tint));
            u += stepU;
            v += stepV;
        }
    }

private:
    static int64_t ToFixed(float texels) { return ToInt(std::round(texels * OneTexel)); }
    static Pixel WeightOf(int64_t fixed) { return static_cast<Pixel>(fixed >> (FractionBits - 8)) & 0xff; }

    Pixel Sample(int64_t u, int64_t v) const {
        const int width = _texels.GetWidth();
        const int x = std::clamp(static_cast<int>(u >> FractionBits), 0, width - 2);
        const int y = std::clamp(static_cast<int>(v >> FractionBits), 0, _texels.GetHeight() - 2);
        const Pixel* upper = _texels.Row(y) + x;
        const Pixel across = WeightOf(u);
        const Pixel down = WeightOf(v);
        if (across == 0 && down == 0)
            return *upper;
        return Mix(Mix(upper[0], upper[1], across), Mix(upper[width], upper[width + 1], across), down);
    }

    Bitmap _texels;
};

class SoftwareRenderer final : public Renderer {
public:
    explicit SoftwareRenderer(SDL_Window* window) : _window(window) {}

    std::unique_ptr<Texture> CreateTexture(int width, int height) override {
        return std::make_unique<SoftwareTexture>(width, height);
    }

    void BeginFrame(const Rect& picture) override {
        _place = picture.Min;
        if (_picture.GetSize() == picture.Size()) {
            _picture.Fill(BlackPixel);
            return;
        }
        _picture = Bitmap(ToInt(picture.Width()), ToInt(picture.Height()), BlackPixel);
        _surface = AsSdlSurface(_picture);
        SDL_SetSurfaceBlendMode(_surface.get(), SDL_BLENDMODE_NONE);
    }

    void Draw(Texture& texture, std::span<const Polygon> polygons) override {
        for (const Polygon& polygon : polygons)
            Fill(polygon, static_cast<SoftwareTexture&>(texture));
    }

    Bitmap ReadPicture() override { return _picture; }

    void Present() override {
        SDL_Surface* target = _window ? SDL_GetWindowSurface(_window) : nullptr;
        if (!target)
            return;
        SDL_Rect place{ToInt(_place.X), ToInt(_place.Y), 0, 0};
        SDL_FillRect(target, nullptr, 0);
        SDL_BlitSurface(_surface.get(), nullptr, target, &place);
        SDL_UpdateWindowSurface(_window);
    }

private:
    void Fill(const Polygon& polygon, const SoftwareTexture& texture) {
        const std::span<const Vertex> corners = polygon.GetCorners();
        const Affine toTexels = ScreenToTexels(corners);
        const auto [lowest, highest] = std::ranges::minmax(corners, {}, [](const Vertex& v) { return v.Position.Y; });
        const int height = _picture.GetHeight();
        const int endRow = PixelAfter(highest.Position.Y, height);
        for (int row = PixelAfter(lowest.Position.Y, height); row < endRow; ++row) {
            const float y = static_cast<float>(row) + 0.5f;
            const auto [left, right] = SpanAt(corners, y);
            const int first = PixelAfter(left, _picture.GetWidth());
            const int end = PixelAfter(right, _picture.GetWidth());
            if (first >= end)
                continue;
            Pixel* pixels = _picture.Row(height - 1 - row);
            const Vec2 start = toTexels.Apply(Vec2{static_cast<float>(first) + 0.5f, y});
            texture.BlendOver({pixels + first, pixels + end}, start, toTexels.XAxis, polygon.Tint);
        }
    }

    SDL_Window* _window;
    Vec2 _place;
    Bitmap _picture;
    std::shared_ptr<SDL_Surface> _surface;
};

} // namespace

std::unique_ptr<Renderer> Renderer::CreateSoftware(SDL_Window* window) {
    return std::make_unique<SoftwareRenderer>(window);
}

} // namespace tillside
