#pragma once

#include <string_view>

namespace tillside {

class StandIn;

// Faults planned by hand, for a stand-in that runs on its own: a JSON array of {route, status, times}, where a route is
// written as StandIn::Fail takes it and `times` is 1 when left out. Throws Error for anything else, and then plans
// none.
void PlanFaults(StandIn& standIn, std::string_view json);

} // namespace tillside
