#include "engine/graphics/picture.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/graphics/native.h"
#include "engine/graphics/raster.h"
#include "engine/scene/fields.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

namespace tillside {
namespace {

using Document = Owned<RsvgHandle, g_object_unref>;

// Paints, in coordinates where `size` covers a `width` x `height` bitmap, the part of that bitmap given in pixels.
template <class Paint>
Bitmap PaintScaled(Vec2 size, int width, int height, const Picture::Pixels& part, Paint paint) {
    Bitmap bitmap(part.Width, part.Height);
    const auto cairo = PaintOn(bitmap);
    cairo_translate(cairo.get(), -part.Left, -part.Top);
    cairo_scale(cairo.get(), width / static_cast<double>(size.X), height / static_cast<double>(size.Y));
    paint(cairo.get());
    return bitmap;
}

Document LoadDocument(std::string_view svg, const SourcePlace& place, std::string_view color);

// A parsed document is some twenty times the size of its file, and is needed only while the picture is rasterised, so
// only the last few used are kept parsed. A document taken from here is its thread's alone until it is kept again.
class ParsedDocuments {
public:
    static ParsedDocuments& Shared() {
        static ParsedDocuments documents;
        return documents;
    }

    // Empty when it isn't kept.
    Document Take(uint64_t picture) {
        const std::lock_guard lock(_mutex);
        const auto kept = std::ranges::find(_kept, picture, &Entry::Picture);
        if (kept == _kept.end())
            return nullptr;
        Document document = std::move(kept->Parsed);
        _kept.erase(kept);
        return document;
    }

    void Keep(uint64_t picture, Document document) {
        constexpr size_t Most = 8;
        Document dropped;
        const std::lock_guard lock(_mutex);
        // Two threads may have parsed the same picture at once.
        std::erase_if(_kept, [&](const Entry& entry) { return entry.Picture == picture; });
        if (_kept.size() == Most) {
            dropped = std::move(_kept.back().Parsed);
            _kept.pop_back();
        }
        _kept.insert(_kept.begin(), {picture, std::move(document)});
    }

    void Forget(uint64_t picture) {
        Document dropped;
        const std::lock_guard lock(_mutex);
        if (const auto kept = std::ranges::find(_kept, picture, &Entry::Picture); kept != _kept.end()) {
            dropped = std::move(kept->Parsed);
            _kept.erase(kept);
        }
    }

private:
    struct Entry {
        uint64_t Picture;
        Document Parsed;
    };

    std::mutex _mutex;
    // The last used first.
    std::vector<Entry> _kept;
};

// Keeps the file's text, and parses it again when it is rasterised and not among the documents kept parsed.
class VectorPicture final : public Picture {
public:
    VectorPicture(std::string name, Shape shape, std::string svg, SourcePlace place, std::string color)
        : Picture(std::move(name), shape), _svg(std::move(svg)), _place(std::move(place)), _color(std::move(color)) {}
    ~VectorPicture() override { ParsedDocuments::Shared().Forget(GetId()); }
    VectorPicture(const VectorPicture&) = delete;
    VectorPicture& operator=(const VectorPicture&) = delete;

    Bitmap RasterisePart(int width, int height, const Pixels& part) const override {
        Document document = ParsedDocuments::Shared().Take(GetId());
        if (!document)
            document = LoadDocument(_svg, _place, _color);
        const Vec2 size = GetShape().Size;
        Bitmap bitmap = PaintScaled(size, width, height, part, [&](cairo_t* cairo) {
            const RsvgRectangle viewport{0, 0, size.X, size.Y};
            if (!rsvg_handle_render_document(document.get(), cairo, &viewport, nullptr))
                LogError("The sprite {} can't be drawn at {} x {}", GetName(), width, height);
        });
        ParsedDocuments::Shared().Keep(GetId(), std::move(document));
        return bitmap;
    }

private:
    std::string _svg;
    SourcePlace _place;
    // "#rrggbb" for the file's currentColor, or empty.
    std::string _color;
};

class PixelPicture final : public Picture {
public:
    PixelPicture(std::string name, Bitmap bitmap)
        : Picture(std::move(name), {.Size = bitmap.GetSize()}), _bitmap(std::move(bitmap)) {}

    Bitmap Rasterise(int width, int height) const override {
        width = std::min(width, _bitmap.GetWidth());
        height = std::min(height, _bitmap.GetHeight());
        return RasterisePart(width, height, {0, 0, width, height});
    }

    Bitmap RasterisePart(int width, int height, const Pixels& part) const override {
        return PaintScaled(_bitmap.GetSize(), width, height, part, [&](cairo_t* cairo) {
            cairo_set_source_surface(cairo, AsCairoSurface(_bitmap).get(), 0, 0);
            cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
            cairo_paint(cairo);
        });
    }

private:
    Bitmap _bitmap;
};

Picture::Shape ReadShape(const Element& root) {
    Picture::Shape shape;
    FieldReader read(root);
    read("width", shape.Size.X);
    read("height", shape.Size.Y);
    read("data-pivot", shape.Pivot);
    read("data-slice", shape.Slice);
    read("data-largest", shape.LargestRaster);
    read("data-opaque", shape.Opaque);
    if (root.Tag != "svg" || shape.Size.X <= 0 || shape.Size.Y <= 0)
        throw root.Place.Fail("a sprite is an <svg> with a width and a height");
    const Margins& slice = shape.Slice;
    if (std::min({slice.Left, slice.Top, slice.Right, slice.Bottom}) < 0 || slice.Left + slice.Right > shape.Size.X ||
        slice.Top + slice.Bottom > shape.Size.Y)
        throw root.Place.Fail("the slice borders don't fit into the sprite");
    if (const auto& opaque = shape.Opaque;
        opaque && (std::min({opaque->Left, opaque->Top, opaque->Right, opaque->Bottom}) < 0 ||
                   opaque->Left + opaque->Right >= shape.Size.X || opaque->Top + opaque->Bottom >= shape.Size.Y))
        throw root.Place.Fail("the opaque part doesn't fit into the sprite");
    return shape;
}

Document LoadDocument(std::string_view svg, const SourcePlace& place, std::string_view color) {
    GError* failure = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
    if (const Owned<GError, g_error_free> error{failure})
        throw place.Fail(error->message);
    if (!color.empty()) {
        const std::string style = fmt::format("svg {{ color: {} !important; }}", color);
        rsvg_handle_set_stylesheet(document.get(), reinterpret_cast<const guint8*>(style.data()), style.size(),
                                   nullptr);
    }
    return document;
}

} // namespace

Picture::Picture(std::string name, Shape shape) : _name(std::move(name)), _shape(shape), _id(NewRasterSource()) {}

std::shared_ptr<Picture> Picture::FromSvg(const Asset& asset, std::string_view color) {
    std::string svg = Assets::Current().Read(asset);
    const Element root = ParseXml(svg, asset.Path);
    const Shape shape = ReadShape(root);
    // librsvg reads the drawing when it is first rasterised, on the thread that does it: reading it costs about as
    // much as a small rendering, and a window that shows many pictures for the first time would read them all in the
    // frame that opens it.
    return std::make_shared<VectorPicture>(asset.Name + std::string(color), shape, std::move(svg), root.Place,
                                           std::string(color));
}

const Picture::SliceBounds& Picture::GetShownSlices() const {
    if (!_shownSlices)
        NoteShownSlices(
            Rasterise(std::max(ToInt(std::ceil(_shape.Size.X)), 1), std::max(ToInt(std::ceil(_shape.Size.Y)), 1)));
    return *_shownSlices;
}

void Picture::NoteShownSlices(const Bitmap& rendering) const {
    if (_shownSlices)
        return;
    const Vec2 size = rendering.GetSize();
    // Where the slices begin and end, in pixels from the lower left corner, rounded as where they are drawn.
    const auto bordersOf = [](float low, float high, float authored, float length) {
        const float first = std::round(low / authored * length);
        const float last = std::min(std::round(high / authored * length), length - first);
        return std::array<int, 4>{0, ToInt(first), ToInt(length - last), ToInt(length)};
    };
    const Margins& slice = _shape.Slice;
    const auto columns = bordersOf(slice.Left, slice.Right, _shape.Size.X, size.X);
    const auto rows = bordersOf(slice.Bottom, slice.Top, _shape.Size.Y, size.Y);
    const auto fraction = [&](int x, int y) {
        return Vec2{static_cast<float>(x) / size.X, static_cast<float>(y) / size.Y};
    };
    SliceBounds bounds{};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // A slice that has no pixel at this size, as a thin middle may not, tells nothing of what it shows.
            if (columns[column] == columns[column + 1] || rows[row] == rows[row + 1]) {
                bounds[row * 3 + column] = {{0, 0}, {1, 1}};
                continue;
            }
            int left = columns[column + 1];
            int right = columns[column];
            int bottom = rows[row + 1];
            int top = rows[row];
            for (int y = rows[row]; y < rows[row + 1]; ++y) {
                const Pixel* line = rendering.Row(rendering.GetHeight() - 1 - y);
                for (int x = columns[column]; x < columns[column + 1]; ++x) {
                    if ((line[x] & BlackPixel) == 0)
                        continue;
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    bottom = std::min(bottom, y);
                    top = std::max(top, y + 1);
                }
            }
            // A pixel more, for what shows too faintly at this size to leave a trace.
            if (left < right)
                bounds[row * 3 + column] = {fraction(left - 1, bottom - 1), fraction(right + 1, top + 1)};
        }
    }
    _shownSlices = bounds;
}

Bitmap Picture::Rasterise(int width, int height) const {
    return RasterisePart(width, height, {0, 0, width, height});
}

std::shared_ptr<Picture> Picture::FromBitmap(Bitmap bitmap, std::string name) {
    return std::make_shared<PixelPicture>(std::move(name), std::move(bitmap));
}

} // namespace tillside
