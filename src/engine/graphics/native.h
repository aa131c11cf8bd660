#pragma once

#include "engine/graphics/bitmap.h"

#include <cstdint>
#include <memory>

struct SDL_Surface;
struct _cairo;
struct _cairo_surface;

namespace tillside {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* object) const { Release(object); }
};

// An object of a C library, with the function that frees it.
template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

// A Bitmap as the libraries see it. They share its pixels, and so must not outlive it.
std::shared_ptr<SDL_Surface> AsSdlSurface(const Bitmap& bitmap);
// As a surface of the pixel format `format`, one of SDL's with the same layout of colours as a Pixel.
std::shared_ptr<SDL_Surface> AsSdlSurface(const Bitmap& bitmap, uint32_t format);
std::shared_ptr<_cairo_surface> AsCairoSurface(const Bitmap& bitmap);
std::shared_ptr<_cairo> PaintOn(Bitmap& bitmap);

} // namespace tillside
