/*
 * Turns characters into glyphs and glyphs into pixels. For picks a face that has a character,
 * Shape has HarfBuzz lay out a run in ems and keeps the result, and Rasterise traces a glyph's
 * outline with FreeType into a cairo path, then fills and, if asked, strokes it. The ink that
 * Shape reports sets the bitmap's size, so both libraries read the same file. Shaping changes a
 * cache that has no lock, while the rendering handles are shared and serve several threads.
 */
#include "engine/text/typeface.h"

#include "engine/base/app_state.h"
#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/graphics/native.h"
#include "engine/graphics/raster.h"
#include "engine/storage/files.h"

#include <cairo.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <array>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace tillside {
namespace {

// In the order of Font.
struct Typefaces {
    std::array<Typeface, 3> All{Typeface("lato/Lato-Black.ttf", "fonts-lato"),
                                Typeface("lato/Lato-Bold.ttf", "fonts-lato"),
                                Typeface("comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa")};
};

std::string FindFontFile(std::string_view file, std::string_view package) {
    for (const std::string_view folder : {"/usr/share/fonts/truetype", "/usr/local/share/fonts", "/usr/share/fonts"}) {
        if (std::string path = fmt::format("{}/{}", folder, file); FileExists(path))
            return path;
    }
    throw Error("The font {} is missing: install {}", file, package);
}

struct Point {
    Point(const FT_Vector* vector) : X(static_cast<double>(vector->x)), Y(static_cast<double>(vector->y)) {}
    double X;
    double Y;
};

int MoveTo(const FT_Vector* target, void* cairo) {
    const Point to = target;
    cairo_move_to(static_cast<cairo_t*>(cairo), to.X, to.Y);
    return 0;
}

int LineTo(const FT_Vector* target, void* cairo) {
    const Point to = target;
    cairo_line_to(static_cast<cairo_t*>(cairo), to.X, to.Y);
    return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* target, void* cairo) {
    const Point via = control;
    const Point to = target;
    double x = 0;
    double y = 0;
    // Cairo has only cubic curves, so the one control point becomes two, each two thirds of the
    // way from an end to it. From 0 by way of 3 to 6 they are (0 + 6) / 3 = 2 and (6 + 6) / 3 = 4.
    // The start isn't passed in and has to be asked of cairo.
    cairo_get_current_point(static_cast<cairo_t*>(cairo), &x, &y);
    cairo_curve_to(static_cast<cairo_t*>(cairo), (x + 2 * via.X) / 3, (y + 2 * via.Y) / 3, (to.X + 2 * via.X) / 3,
                   (to.Y + 2 * via.Y) / 3, to.X, to.Y);
    return 0;
}

int CubicTo(const FT_Vector* firstControl, const FT_Vector* secondControl, const FT_Vector* target, void* cairo) {
    const Point first = firstControl;
    const Point second = secondControl;
    const Point to = target;
    cairo_curve_to(static_cast<cairo_t*>(cairo), first.X, first.Y, second.X, second.Y, to.X, to.Y);
    return 0;
}

} // namespace

// The runs of two generations: when the newer is full it becomes the older, and a run asked for again moves up.
struct Typeface::ShapedRuns {
    // A generation's runs; what a game's texts show again fits in a few hundred.
    static constexpr size_t Kept = 256;

    // Transparent, so that a run is looked up by its view without building a string first. Keys
    // hash through the same view, which keeps both hashes equal.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::u32string_view run) const { return std::hash<std::u32string_view>{}(run); }
    };
    using Runs = std::unordered_map<std::u32string, std::vector<ShapedGlyph>, Hash, std::equal_to<>>;

    Runs Newer;
    Runs Older;
};

struct Typeface::Handles {
    // Members are destroyed from the last to the first, so the face goes before the library it
    // belongs to.
    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    Owned<FT_FaceRec_, FT_Done_Face> Outlines;
    // A face and its library serve one thread at a time; it is held only while an outline is read.
    std::mutex OutlinesInUse;
    Owned<hb_font_t, hb_font_destroy> Shaper;
    float EmsPerUnit = 0;

    Bitmap Rasterise(uint32_t glyph, const Rect& ink, const Pen& pen);
};

const Typeface& Typeface::For(Font font, char32_t character) {
    const auto& all = AppState<Typefaces>().All;
    const Typeface& own = all[static_cast<size_t>(font)];
    if (own.Has(character))
        return own;
    for (const Typeface& other : all) {
        if (other.Has(character))
            return other;
    }
    return own;
}

Typeface::Typeface(std::string_view file, std::string_view package)
    : _handles(std::make_shared<Handles>()), _shaped(std::make_unique<ShapedRuns>()), _id(NewRasterSource()) {
    const std::string path = FindFontFile(file, package);
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _handles->Library.reset(library);
    FT_Face outlines = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &outlines) != 0)
        throw Error("The font {} is damaged: install {} again", path, package);
    _handles->Outlines.reset(outlines);
    _handles->EmsPerUnit = 1.0f / outlines->units_per_EM;

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // HarfBuzz counts references, so the font keeps the face and the blob after their owners here
    // let go. Its scale stays at the default, the face's units per em, so EmsPerUnit serves its
    // numbers too.
    _handles->Shaper.reset(hb_font_create(face.get()));
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->Shaper.get(), character, &glyph);
}

const std::vector<Typeface::ShapedGlyph>& Typeface::Shape(std::u32string_view run) const {
    ShapedRuns& runs = *_shaped;
    if (const auto newer = runs.Newer.find(run); newer != runs.Newer.end())
        return newer->second;
    // Makes room before anything is added, so neither generation outgrows Kept. Runs of the older
    // one that weren't asked for again are dropped here, which is what ends the life of a result
    // given earlier.
    if (runs.Newer.size() >= ShapedRuns::Kept)
        runs.Older = std::exchange(runs.Newer, {});
    if (const auto older = runs.Older.find(run); older != runs.Older.end())
        return runs.Newer.insert(runs.Older.extract(older)).position->second;
    return runs.Newer.emplace(run, ShapeAnew(run)).first->second;
}

std::vector<Typeface::ShapedGlyph> Typeface::ShapeAnew(std::u32string_view run) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(run.size());
    // Adding from offset 0 numbers the clusters by place in the run, which is what Character
    // reports.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(run.data()), length, 0, length);
    // Direction and language are set first because the guess fills in only what is unset: here,
    // the script. Left out, the language would come from the system's locale.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    // A typewriter and a caret count letters, so none may merge.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->Shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto ems = [this](int units) { return static_cast<float>(units) * _handles->EmsPerUnit; };
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& place = places[index];
        // After shaping, codepoint is the glyph's index in the face and no longer a character.
        glyphs.push_back({infos[index].codepoint, infos[index].cluster, ems(place.x_advance),
                          Vec2{ems(place.x_offset), ems(place.y_offset)}, InkOf(infos[index].codepoint)});
    }
    return glyphs;
}

Rect Typeface::InkOf(uint32_t glyph) const {
    hb_glyph_extents_t box{};
    if (!hb_font_get_glyph_extents(_handles->Shaper.get(), glyph, &box) || box.width == 0)
        return {};
    const auto ems = [this](int units) { return static_cast<float>(units) * _handles->EmsPerUnit; };
    // HarfBuzz measures up from the baseline and gives a negative height. With 1000 units to the
    // em, a bearing of 700 and a height of -720 span -0.02 to 0.7.
    return {{ems(box.x_bearing), ems(box.y_bearing + box.height)},
            {ems(box.x_bearing + box.width), ems(box.y_bearing)}};
}

Rect Typeface::GetPixelBounds(const Rect& ink, const Pen& pen) {
    if (ink.Min.X == ink.Max.X)
        return {};
    // Ink from 0.05 to 0.55 at 40 pixels to the em, with phase 0.25 and outline 2, has a margin of
    // 3: floor(2.25 - 3) = -1 to ceil(22.25 + 3) = 26, so 27 pixels wide.
    const float margin = pen.OutlinePixels + 1;
    return {{std::floor(ink.Min.X * pen.EmPixels + pen.Phase - margin), std::floor(ink.Min.Y * pen.EmPixels - margin)},
            {std::ceil(ink.Max.X * pen.EmPixels + pen.Phase + margin), std::ceil(ink.Max.Y * pen.EmPixels + margin)}};
}

Bitmap Typeface::Rasterise(uint32_t glyph, const Rect& ink, const Pen& pen) const {
    return _handles->Rasterise(glyph, ink, pen);
}

std::function<Bitmap()> Typeface::RasteriseLater(uint32_t glyph, const Rect& ink, const Pen& pen) const {
    // Copies the shared handles and not this, so it can outlive the Typeface.
    return [handles = _handles, glyph, ink, pen] { return handles->Rasterise(glyph, ink, pen); };
}

Bitmap Typeface::Handles::Rasterise(uint32_t glyph, const Rect& ink, const Pen& pen) {
    const Rect bounds = GetPixelBounds(ink, pen);
    Bitmap bitmap(ToInt(bounds.Width()), ToInt(bounds.Height()));
    const auto context = PaintOn(bitmap);
    cairo_t* cairo = context.get();
    const float scale = pen.EmPixels * EmsPerUnit;
    // Moves in pixels before scaling to font units, and turns Y over, as glyphs grow upward and
    // cairo's rows run downward.
    cairo_translate(cairo, pen.Phase - bounds.Min.X, bounds.Max.Y);
    cairo_scale(cairo, scale, -scale);
    {
        // The path is cairo's own once traced, so the filling needs the face no longer.
        const std::lock_guard lock(OutlinesInUse);
        FT_Face face = Outlines.get();
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0)
            return bitmap;
        const FT_Outline_Funcs trace{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
        FT_Outline_Decompose(&face->glyph->outline, &trace, cairo);
    }
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_fill_preserve(cairo);
    if (pen.OutlinePixels > 0) {
        // The width is in font units, and half of the stroke falls inside the letter. For 2 pixels
        // at a scale of 0.02 it is 200 units, or 4 pixels, of which 2 show outside.
        cairo_set_line_width(cairo, 2 * pen.OutlinePixels / scale);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // No callback closes its contour, so the round caps cover the joint where it ends at its
        // start.
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cairo);
    }
    return bitmap;
}

} // namespace tillside
