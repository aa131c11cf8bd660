#include "engine/graphics/bitmap.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/graphics/native.h"
#include "engine/platform/opened_libraries.h"
#include "engine/storage/files.h"

#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace tillside {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The picture files' library loads those of TIFF, WebP and more, which a game that downloads no picture would map
// and relocate for nothing, so it is opened at the first picture decoded or written, and called through this table.
struct PictureLibrary : OpenedLibraries {
    decltype(&IMG_isPNG) IsPng = nullptr;
    decltype(&IMG_isJPG) IsJpg = nullptr;
    decltype(&IMG_isWEBP) IsWebp = nullptr;
    decltype(&IMG_Load_RW) Load = nullptr;
    decltype(&IMG_SavePNG) Save = nullptr;
    decltype(&IMG_SavePNG_RW) SaveTo = nullptr;

    PictureLibrary() : OpenedLibraries("the picture files' libraries") {
        void* const library = Open("libSDL2_image-2.0.so.0");
        Find(library, "IMG_isPNG", IsPng);
        Find(library, "IMG_isJPG", IsJpg);
        Find(library, "IMG_isWEBP", IsWebp);
        Find(library, "IMG_Load_RW", Load);
        Find(library, "IMG_SavePNG", Save);
        Find(library, "IMG_SavePNG_RW", SaveTo);
    }
};

// Opened on the first call, by whichever thread makes it; one that calls meanwhile waits for it.
const PictureLibrary& Img() {
    static const PictureLibrary library;
    return library;
}

// The bytes come from the network, so only the decoders that we need get to see them.
Surface LoadSurface(std::string_view bytes) {
    const PictureLibrary& img = Img();
    if (!img.GetMissing().empty()) {
        LogError("A picture can't be decoded: {}", img.GetMissing());
        return nullptr;
    }
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || !(img.IsPng(stream.get()) || img.IsJpg(stream.get()) || img.IsWebp(stream.get())))
        return nullptr;
    const Surface loaded(img.Load(stream.get(), 0));
    return Surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

const PictureLibrary& ImgToWrite() {
    const PictureLibrary& img = Img();
    if (!img.GetMissing().empty())
        throw Error("A picture can't be written: {}", img.GetMissing());
    return img;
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

std::vector<Rect> Bitmap::FindShownPieces(int spared, int reach) const {
    // Of a row or a block of rows: from the first column that shows anything to past the last, and the clear run about
    // the middle column, which a band may leave out between two pieces. A row that shows nothing changes nothing of
    // the block that it is in.
    struct Extent {
        int First;
        int Last;
        int GapFrom;
        int GapTo;

        void Add(const Extent& other) {
            First = std::min(First, other.First);
            Last = std::max(Last, other.Last);
            GapFrom = std::max(GapFrom, other.GapFrom);
            GapTo = std::min(GapTo, other.GapTo);
        }
    };
    const Extent nothing{_width, 0, 0, _width};
    const auto isClear = [](Pixel pixel) { return (pixel & BlackPixel) == 0; };
    const int middle = _width / 2;
    std::vector<Extent> rows;
    rows.reserve(static_cast<size_t>(_height));
    int top = _height;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        const Pixel* row = Row(y);
        int first = 0;
        while (first < _width && isClear(row[first]))
            ++first;
        if (first == _width) {
            rows.push_back(nothing);
            continue;
        }
        int last = _width;
        while (isClear(row[last - 1]))
            --last;
        Extent extent{first, last, middle, middle};
        if (middle < first) {
            extent.GapFrom = 0;
            extent.GapTo = first;
        } else if (middle >= last) {
            extent.GapFrom = last;
            extent.GapTo = _width;
        } else if (isClear(row[middle])) {
            while (isClear(row[extent.GapFrom - 1]))
                --extent.GapFrom;
            while (isClear(row[extent.GapTo]))
                ++extent.GapTo;
        }
        rows.push_back(extent);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (top >= bottom)
        return {};
    if (reach > 0) {
        // Each row as it and its neighbours together show, a column wider on each side, and its clear middle as much
        // narrower.
        std::vector<Extent> reached(rows.size(), nothing);
        for (int y = 0; y < _height; ++y) {
            Extent& extent = reached[static_cast<size_t>(y)];
            for (int near = std::max(0, y - reach); near <= std::min(_height - 1, y + reach); ++near)
                extent.Add(rows[static_cast<size_t>(near)]);
            if (extent.Last > extent.First)
                extent = {std::max(0, extent.First - reach), std::min(_width, extent.Last + reach),
                          extent.GapFrom + reach, extent.GapTo - reach};
        }
        rows = std::move(reached);
        top = std::max(0, top - reach);
        bottom = std::min(_height, bottom + reach);
    }

    // Bands begin and end between blocks of rows, few enough that the best cut costs little to find.
    constexpr int MostBlocks = 64;
    const int rowsPerBlock = (bottom - top + MostBlocks - 1) / MostBlocks;
    std::vector<Extent> blocks;
    std::vector<int> starts;
    for (int y = top; y < bottom; y += rowsPerBlock) {
        Extent block = nothing;
        for (int within = y; within < std::min(y + rowsPerBlock, bottom); ++within)
            block.Add(rows[static_cast<size_t>(within)]);
        blocks.push_back(block);
        starts.push_back(y);
    }
    starts.push_back(bottom);

    // Where a band is cut in two, when both halves show anything; and what it costs, in pixels and pieces.
    const auto halvesOf = [](const Extent& extent) {
        return std::pair{std::clamp(extent.GapFrom, extent.First, extent.Last),
                         std::clamp(extent.GapTo, extent.First, extent.Last)};
    };
    const auto costOf = [&](const Extent& extent, int64_t height) -> int64_t {
        if (extent.Last <= extent.First)
            return 0;
        const int64_t whole = (extent.Last - extent.First) * height + spared;
        const auto [leftEnd, rightStart] = halvesOf(extent);
        if (leftEnd >= rightStart)
            return whole;
        const int64_t left = leftEnd > extent.First ? (leftEnd - extent.First) * height + spared : 0;
        const int64_t right = extent.Last > rightStart ? (extent.Last - rightStart) * height + spared : 0;
        return std::min(whole, left + right);
    };
    // The cheapest cut of the blocks before each, and where its last band begins.
    const size_t count = blocks.size();
    std::vector<int64_t> cheapest(count + 1, 0);
    std::vector<size_t> bandFrom(count + 1, 0);
    for (size_t end = 1; end <= count; ++end) {
        Extent extent = nothing;
        cheapest[end] = std::numeric_limits<int64_t>::max();
        for (size_t begin = end; begin-- > 0;) {
            extent.Add(blocks[begin]);
            const int64_t cost = cheapest[begin] + costOf(extent, starts[end] - starts[begin]);
            if (cost < cheapest[end]) {
                cheapest[end] = cost;
                bandFrom[end] = begin;
            }
        }
    }
    std::vector<Rect> pieces;
    for (size_t end = count; end > 0; end = bandFrom[end]) {
        const size_t begin = bandFrom[end];
        Extent extent = nothing;
        for (size_t block = begin; block < end; ++block)
            extent.Add(blocks[block]);
        if (extent.Last <= extent.First)
            continue;
        const int64_t height = starts[end] - starts[begin];
        const auto piece = [&](int left, int right) {
            pieces.push_back({{static_cast<float>(left), static_cast<float>(starts[begin])},
                              {static_cast<float>(right), static_cast<float>(starts[end])}});
        };
        const auto [leftEnd, rightStart] = halvesOf(extent);
        if (costOf(extent, height) < (extent.Last - extent.First) * height + spared) {
            if (leftEnd > extent.First)
                piece(extent.First, leftEnd);
            if (extent.Last > rightStart)
                piece(rightStart, extent.Last);
        } else {
            piece(extent.First, extent.Last);
        }
    }
    return pieces;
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
    if (ImgToWrite().Save(AsSdlSurface(*this).get(), path.c_str()) != 0)
        throw Error("Can't write {}: {}", path, IMG_GetError());
}

std::string Bitmap::EncodePng() const {
    Bitmap straight = *this;
    std::ranges::transform(_pixels, straight._pixels.begin(), Unmultiplied);
    std::string bytes;
    if (ImgToWrite().SaveTo(AsSdlSurface(straight).get(), OpenAppending(bytes), 1) != 0)
        throw Error("Can't encode a picture as PNG: {}", IMG_GetError());
    return bytes;
}

} // namespace tillside
