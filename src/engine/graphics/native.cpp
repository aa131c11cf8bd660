/*
 * Wraps a Bitmap's pixels, uncopied, in SDL and cairo objects whose shared pointers call the
 * library's own release function.
 */
#include "engine/graphics/native.h"

#include <SDL_surface.h>
#include <cairo.h>

namespace tillside {

std::shared_ptr<SDL_Surface> AsSdlSurface(const Bitmap& bitmap) {
    return AsSdlSurface(bitmap, SDL_PIXELFORMAT_ARGB8888);
}

std::shared_ptr<SDL_Surface> AsSdlSurface(const Bitmap& bitmap, uint32_t format) {
    // SDL_FreeSurface leaves pixels it was handed alone, so the bitmap still owns them.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Row(0)), bitmap.GetWidth(), bitmap.GetHeight(),
                                               0, bitmap.GetPitch(), format),
            SDL_FreeSurface};
}

std::shared_ptr<cairo_surface_t> AsCairoSurface(const Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(bitmap.Row(0)));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.GetWidth(), bitmap.GetHeight(),
                                                bitmap.GetPitch()),
            cairo_surface_destroy};
}

std::shared_ptr<cairo_t> PaintOn(Bitmap& bitmap) {
    // The context holds its own reference to the surface, which thus outlives the temporary
    // pointer and goes with the context.
    return {cairo_create(AsCairoSurface(bitmap).get()), cairo_destroy};
}

} // namespace tillside
