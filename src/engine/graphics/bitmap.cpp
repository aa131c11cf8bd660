#include "engine/graphics/bitmap.h"

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/graphics/native.h"
#include "engine/storage/files.h"

#include <SDL_image.h>

#include <algorithm>

namespace tillside {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The bytes come from the network, so only the decoders that we need get to see them.
Surface LoadSurface(std::string_view bytes) {
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()) || IMG_isWEBP(stream.get())))
        return nullptr;
    const Surface loaded(IMG_Load_RW(stream.get(), 0));
    return Surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

// A stream that appends whatever is written to it to a text.
SDL_RWops* OpenAppending(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return nullptr;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        return whence == RW_SEEK_END && offset == 0 ? size : (whence == RW_SEEK_CUR && offset == 0 ? size : -1);
    };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// A file keeps the colour apart from the opacity.
Pixel Unmultiplied(Pixel pixel) {
    const Pixel alpha = pixel >> 24;
    if (alpha == 0 || alpha == 0xff)
        return alpha == 0 ? 0 : pixel;
    const auto channel = [alpha](Pixel value) { return std::min<Pixel>((value * 0xff + alpha / 2) / alpha, 0xff); };
    return alpha << 24 | channel(pixel >> 16 & 0xff) << 16 | channel(pixel >> 8 & 0xff) << 8 | channel(pixel & 0xff);
}

} // namespace

Pixel ToPixel(Color color) {
    const float alpha = Clamp01(color.A);
    const auto channel = [alpha](float value) { return ToInt<Pixel>(Clamp01(value) * alpha * 255 + 0.5f); };
    return channel(1) << 24 | channel(color.R) << 16 | channel(color.G) << 8 | channel(color.B);
}

Pixel ToGrey(Pixel pixel) {
    // How bright red, green and blue look, in 256ths.
    constexpr Pixel Red = 77;
    constexpr Pixel Green = 150;
    constexpr Pixel Blue = 29;
    const Pixel light = ((pixel >> 16 & 0xff) * Red + (pixel >> 8 & 0xff) * Green + (pixel & 0xff) * Blue) >> 8;
    return (pixel & BlackPixel) | light * 0x010101;
}

Pixel* ClearPixels::allocate(size_t count) {
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): only calloc knows which of its pages are fresh, and so clear.
    void* pixels = std::calloc(count, sizeof(Pixel));
    if (!pixels)
        throw std::bad_alloc();
    return static_cast<Pixel*>(pixels);
}

void ClearPixels::deallocate(Pixel* pixels, size_t) noexcept {
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc)
    std::free(pixels);
}

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (fill == 0)
        _pixels = std::vector<Pixel, ClearPixels>(count);
    else
        _pixels.assign(count, fill);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Surface surface = LoadSurface(bytes);
    if (!surface)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.Row(0), bitmap.GetPitch());
    return bitmap;
}

void Bitmap::Fill(Pixel pixel) {
    std::ranges::fill(_pixels, pixel);
}

void Bitmap::Paste(const Bitmap& source, int left, int top) {
    for (int y = 0; y < source._height; ++y)
        std::copy_n(source.Row(y), source._width, Row(top + y) + left);
}

Rect Bitmap::FindShown() const {
    int left = _width;
    int right = 0;
    int top = _height;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        const Pixel* row = Row(y);
        int first = 0;
        while (first < _width && (row[first] & BlackPixel) == 0)
            ++first;
        if (first == _width)
            continue;
        int last = _width - 1;
        while ((row[last] & BlackPixel) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last + 1);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right)
        return {};
    return {{static_cast<float>(left), static_cast<float>(top)},
            {static_cast<float>(right), static_cast<float>(bottom)}};
}

void Bitmap::TurnGrey() {
    std::ranges::transform(_pixels, _pixels.begin(), ToGrey);
}

void Bitmap::PasteWithRim(const Bitmap& source, int left, int top) {
    for (int y = 0; y < source._height + 2; ++y) {
        const Pixel* from = source.Row(std::clamp(y - 1, 0, source._height - 1));
        Pixel* to = Row(top + y) + left;
        to[0] = from[0];
        std::copy_n(from, source._width, to + 1);
        to[source._width + 1] = from[source._width - 1];
    }
}

Bitmap Bitmap::WithRim() const {
    Bitmap larger(_width + 2, _height + 2);
    larger.PasteWithRim(*this, 0, 0);
    return larger;
}

void Bitmap::SavePng(const std::string& path) const {
    if (const size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0)
        CreateFolders(path.substr(0, slash));
    if (IMG_SavePNG(AsSdlSurface(*this).get(), path.c_str()) != 0)
        throw Error("Can't write {}: {}", path, IMG_GetError());
}

std::string Bitmap::EncodePng() const {
    Bitmap straight = *this;
    std::ranges::transform(_pixels, straight._pixels.begin(), Unmultiplied);
    std::string bytes;
    if (IMG_SavePNG_RW(AsSdlSurface(straight).get(), OpenAppending(bytes), 1) != 0)
        throw Error("Can't encode a picture as PNG: {}", IMG_GetError());
    return bytes;
}

} // namespace tillside
