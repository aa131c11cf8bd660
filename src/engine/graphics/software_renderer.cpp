#include "engine/base/numbers.h"
#include "engine/graphics/native.h"
#include "engine/graphics/renderer.h"

#include <SDL_video.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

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

// Pixels are blended four at a time, with room for a product in each of their channels.
using Quad = Pixel __attribute__((vector_size(16)));
using QuadWords = uint16_t __attribute__((vector_size(16)));
constexpr size_t QuadPixels = sizeof(Quad) / sizeof(Pixel);

// Each channel times a weight of up to WholeWeight: blue and red by the first weights, green and alpha by the second.
Quad Scale(Quad pixels, Quad evenWeights, Quad oddWeights) {
    const auto words = std::bit_cast<QuadWords>(pixels);
    const QuadWords even = (words & 0xff) * std::bit_cast<QuadWords>(evenWeights);
    const QuadWords odd = (words >> 8) * std::bit_cast<QuadWords>(oddWeights);
    return std::bit_cast<Quad>(QuadWords(even >> 8 | (odd & 0xff00)));
}

// Lays tinted texels over pixels.
class Blender {
public:
    explicit Blender(Pixel tint)
        : _evenTint(Quad{} + ((tint & EvenChannels) + OneInEach)),
          _oddTint(Quad{} + ((tint >> 8 & EvenChannels) + OneInEach)) {}

    void Blend(std::span<Pixel> run, const Pixel* texels) const {
        size_t at = 0;
        for (; at + QuadPixels <= run.size(); at += QuadPixels) {
            Quad below;
            Quad above;
            std::memcpy(&below, &run[at], sizeof(Quad));
            std::memcpy(&above, texels + at, sizeof(Quad));
            below = Over(below, above);
            std::memcpy(&run[at], &below, sizeof(Quad));
        }
        for (; at < run.size(); ++at)
            run[at] = Over(Quad{run[at]}, Quad{texels[at]})[0];
    }

private:
    static constexpr Pixel OneInEach = 0x00010001;

    Quad Over(Quad below, Quad texels) const {
        const Quad above = Scale(texels, _evenTint, _oddTint);
        const Quad rest = WholeWeight - (above >> 24);
        const Quad weights = rest | rest << 16;
        return above + Scale(below, weights, weights);
    }

    Quad _evenTint;
    Quad _oddTint;
};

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
    void WriteWithRim(const Bitmap& bitmap, int left, int top) override { _texels.PasteWithRim(bitmap, left, top); }

    // A line of the texture, from `start` by `step`, as many samples as `room` holds. They lie there or in the texture.
    const Pixel* ReadLine(Vec2 start, Vec2 step, std::span<Pixel> room) const {
        // Half a step of the filter's weight, so that a texel's centre falls on that texel alone.
        constexpr int64_t Rounding = OneTexel / WholeWeight / 2;
        int64_t u = ToFixed(start.X - 0.5f) + Rounding;
        int64_t v = ToFixed(start.Y - 0.5f) + Rounding;
        const int64_t stepU = ToFixed(step.X);
        const int64_t stepV = ToFixed(step.Y);
        if (const Pixel* texels = stepU == OneTexel && stepV == 0 ? FindWholeTexels(u, v, room.size()) : nullptr)
            return texels;
        if (stepV == 0 && IsFlat(u, u + stepU * (std::ssize(room) - 1), v)) {
            std::ranges::fill(room, Sample(u, v));
            return room.data();
        }
        for (Pixel& sample : room) {
            sample = Sample(u, v);
            u += stepU;
            v += stepV;
        }
        return room.data();
    }

private:
    static int64_t ToFixed(float texels) { return ToInt(texels * OneTexel + std::copysign(0.5, texels)); }
    static Pixel WeightOf(int64_t fixed) { return static_cast<Pixel>(fixed >> (FractionBits - 8)) & 0xff; }

    // The texels from a point to the right, if it is a texel's centre: these need no filter.
    const Pixel* FindWholeTexels(int64_t u, int64_t v, size_t count) const {
        const int64_t x = u >> FractionBits;
        const int64_t y = v >> FractionBits;
        const bool isInside =
            x >= 0 && x + static_cast<int64_t>(count) < _texels.GetWidth() && y >= 0 && y + 1 < _texels.GetHeight();
        return isInside && WeightOf(u) == 0 && WeightOf(v) == 0 ? _texels.Row(static_cast<int>(y)) + x : nullptr;
    }

    // Whether a level line has one colour from end to end, as in the stretched middle of a panel.
    bool IsFlat(int64_t fromU, int64_t toU, int64_t v) const {
        const Pixel* first = CornerAt(std::min(fromU, toU), v);
        const Pixel* last = CornerAt(std::max(fromU, toU), v) + 1;
        const int below = _texels.GetWidth();
        return std::equal(first, last, first + 1) && std::equal(first + below, last + below, first + below + 1);
    }

    // The upper left of the four texels around a point.
    const Pixel* CornerAt(int64_t u, int64_t v) const {
        const int x = std::clamp(static_cast<int>(u >> FractionBits), 0, _texels.GetWidth() - 2);
        const int y = std::clamp(static_cast<int>(v >> FractionBits), 0, _texels.GetHeight() - 2);
        return _texels.Row(y) + x;
    }

    [[gnu::always_inline]] Pixel Sample(int64_t u, int64_t v) const {
        const Pixel* upper = CornerAt(u, v);
        const Pixel* lower = upper + _texels.GetWidth();
        if (upper[0] == upper[1] && upper[0] == lower[0] && upper[0] == lower[1])
            return upper[0];
        const Pixel across = WeightOf(u);
        return Mix(Mix(upper[0], upper[1], across), Mix(lower[0], lower[1], across), WeightOf(v));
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
        _line.resize(static_cast<size_t>(_picture.GetWidth()));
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
        if (target->w != _surface->w || target->h != _surface->h)
            SDL_FillRect(target, nullptr, 0);
        SDL_BlitSurface(_surface.get(), nullptr, target, &place);
        SDL_UpdateWindowSurface(_window);
    }

private:
    void Fill(const Polygon& polygon, const SoftwareTexture& texture) {
        const std::span<const Vertex> corners = polygon.GetCorners();
        const Affine toTexels = ScreenToTexels(corners);
        const auto [lowest, highest] = std::ranges::minmax(corners, {}, [](const Vertex& v) { return v.Position.Y; });
        const Blender blender(polygon.Tint);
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
            const std::span<Pixel> run(pixels + first, pixels + end);
            blender.Blend(run, texture.ReadLine(start, toTexels.XAxis, std::span(_line).first(run.size())));
        }
    }

    SDL_Window* _window;
    Vec2 _place;
    Bitmap _picture;
    std::shared_ptr<SDL_Surface> _surface;
    // Room for the samples of one row.
    std::vector<Pixel> _line;
};

} // namespace

std::unique_ptr<Renderer> Renderer::CreateSoftware(SDL_Window* window) {
    return std::make_unique<SoftwareRenderer>(window);
}

} // namespace tillside
