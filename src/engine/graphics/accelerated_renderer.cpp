/*
 * Draws through SDL's hardware renderer. CreateAccelerated returns null when only a processor
 * could do the work, unless a driver is forced. In a frame, BeginFrame clears the target and sets
 * the viewport, each Draw turns its polygons into one list of triangles for one texture, and
 * Present shows the result. AddFan needs the viewport of the current frame to turn heights upside
 * down.
 */
#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/graphics/native.h"
#include "engine/graphics/renderer.h"

#include <SDL_hints.h>
#include <SDL_opengl.h>
#include <SDL_render.h>
#include <unistd.h>

namespace tillside {
namespace {

using Device = Owned<SDL_Renderer, SDL_DestroyRenderer>;

// The source factor is one because colours are already multiplied by their alpha. Half-transparent
// white, 128 in all four channels, gives 128 over black; multiplying by alpha again would give
// about 64.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Merely asking OpenGL loads a driver that stays in memory, so first see whether it could have any hardware.
bool HasGraphicsDevice() {
    return access("/dev/dri", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0 || access("/dev/dxg", F_OK) == 0;
}

// OpenGL that runs on the processor is slower than our own renderer, and takes far more memory.
bool IsEmulated() {
    // Without a current context the renderer doesn't use OpenGL, so there is no name to ask for.
    if (!SDL_GL_GetCurrentContext())
        return false;
    // Looked up at run time, through the driver that SDL loaded. If the function or the name can't
    // be had, the device counts as real hardware.
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && (std::string_view(name).starts_with("llvmpipe") || std::string_view(name).starts_with("softpipe"));
}

SDL_Color ToSdlColor(Pixel pixel) {
    // The cast keeps the lowest eight bits after the shift: 0x80402010 gives red 0x40, green 0x20,
    // blue 0x10 and alpha 0x80.
    const auto channel = [pixel](int shift) { return static_cast<Uint8>(pixel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

class AcceleratedTexture final : public Texture {
public:
    AcceleratedTexture(SDL_Renderer& device, int width, int height)
        : _texture(SDL_CreateTexture(&device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)),
          _size{static_cast<float>(width), static_cast<float>(height)} {
        if (!_texture)
            throw Error("Can't make a texture of {} x {}: {}", width, height, SDL_GetError());
        SDL_SetTextureBlendMode(_texture.get(), PremultipliedBlending());
        SDL_SetTextureScaleMode(_texture.get(), SDL_ScaleModeLinear);
    }

    void Write(const Bitmap& bitmap, int left, int top) override {
        const SDL_Rect place{left, top, bitmap.GetWidth(), bitmap.GetHeight()};
        SDL_UpdateTexture(_texture.get(), &place, bitmap.Row(0), bitmap.GetPitch());
    }

    SDL_Texture* Get() const { return _texture.get(); }
    // SDL's vertices take fractions of the texture: texel 64 of 256 becomes 0.25.
    SDL_FPoint ToFractions(Vec2 texel) const { return {texel.X / _size.X, texel.Y / _size.Y}; }

private:
    Owned<SDL_Texture, SDL_DestroyTexture> _texture;
    Vec2 _size;
};

class AcceleratedRenderer final : public Renderer {
public:
    explicit AcceleratedRenderer(Device device) : _device(std::move(device)) {}

    // SDL frees a renderer's textures along with it, so a texture must not outlive the renderer
    // that made it.
    std::unique_ptr<Texture> CreateTexture(int width, int height) override {
        return std::make_unique<AcceleratedTexture>(*_device, width, height);
    }

    void BeginFrame(const Rect& picture) override {
        _viewport = {ToInt(picture.Min.X), ToInt(picture.Min.Y), ToInt(picture.Width()), ToInt(picture.Height())};
        SDL_SetRenderDrawColor(_device.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        // Clearing ignores the viewport, so the margins around the picture turn black too.
        SDL_RenderClear(_device.get());
        SDL_RenderSetViewport(_device.get(), &_viewport);
    }

    void Draw(Texture& texture, std::span<const std::span<const Polygon>> runs) override {
        // The texture must come from this renderer's CreateTexture, as the cast doesn't check.
        const auto& source = static_cast<AcceleratedTexture&>(texture);
        // Clearing keeps the vector's memory for the next call.
        _triangles.clear();
        for (const std::span<const Polygon> run : runs) {
            for (const Polygon& polygon : run)
                AddFan(polygon, source);
        }
        // Without indices, every three vertices in a row make a triangle. They are drawn in the
        // order of the runs, so later polygons cover earlier ones.
        SDL_RenderGeometry(_device.get(), source.Get(), _triangles.data(), static_cast<int>(_triangles.size()), nullptr,
                           0);
    }

    // A card fills every pixel in every frame.
    int64_t EndFrame() override { return static_cast<int64_t>(_viewport.w) * _viewport.h; }

    Bitmap ReadPicture() override {
        Bitmap picture(_viewport.w, _viewport.h);
        // To be read before Present, after which the back buffer's content is no longer certain.
        SDL_RenderReadPixels(_device.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.Row(0), picture.GetPitch());
        return picture;
    }

    void Present() override { SDL_RenderPresent(_device.get()); }
    void ForgetShown() override {}

private:
    void AddFan(const Polygon& polygon, const AcceleratedTexture& texture) {
        const SDL_Color color = ToSdlColor(polygon.Tint);
        const auto height = static_cast<float>(_viewport.h);
        // Corners 0 1 2 3 give the triangles 0 1 2 and 0 2 3. This fills the right area only if
        // the polygon is convex; fewer than three corners give nothing.
        for (size_t last = 2; last < polygon.CornerCount; ++last) {
            for (const size_t index : {size_t{0}, last - 1, last}) {
                const auto [position, texel] = polygon.Corners[index];
                // Polygons measure height from the bottom and SDL from the top: in a viewport 1280
                // high, 100 becomes 1180.
                _triangles.push_back({{position.X, height - position.Y}, color, texture.ToFractions(texel)});
            }
        }
    }

    Device _device;
    SDL_Rect _viewport{};
    std::vector<SDL_Vertex> _triangles;
};

} // namespace

std::unique_ptr<Renderer> Renderer::CreateAccelerated(SDL_Window& window) {
    // A driver named in the hint skips the tests for a device and for emulation, but one that SDL
    // itself flags as software is still refused.
    const bool isForced = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!isForced && !HasGraphicsDevice())
        return nullptr;
    Device device(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    SDL_RendererInfo info{};
    if (!device || SDL_GetRendererInfo(device.get(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        return nullptr;
    // Can be asked only now, since creating the renderer is what makes the OpenGL context.
    // Returning null destroys the device through its owner.
    if (!isForced && IsEmulated())
        return nullptr;
    return std::make_unique<AcceleratedRenderer>(std::move(device));
}

} // namespace tillside
