#pragma once

#include "engine/graphics/bitmap.h"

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
std::shared_ptr<_cairo_surface> AsCairoSurface(const Bitmap& bitmap);
std::shared_ptr<_cairo> PaintOn(Bitmap& bitmap);

} // namespace tillside
