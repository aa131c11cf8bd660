#pragma once

#include "economy/ports/resource_flights.h"

namespace tillside {

// How the icons of a purchase fly to their counter: from a place on the screen, or else from the pointer.
inline ResourceFlight PurchaseFlight(Vec2 from = {}) {
    constexpr int Scatter = 20;
    return {.Position = from, .RandomOffset = Scatter};
}

} // namespace tillside
