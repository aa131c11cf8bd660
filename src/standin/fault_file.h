#pragma once

#include <string_view>

namespace tillside {

class StandIn;

// Faults planned by hand, for a stand-in that runs on its own: a JSON array of {route, status, times}, where a route is
// written as StandIn::Fail takes it and `times` is 1 when left out. They replace every fault planned before, so an
// empty array cancels them. Throws Error for anything else, and then leaves none planned.
void PlanFaults(StandIn& standIn, std::string_view json);

} // namespace tillside
