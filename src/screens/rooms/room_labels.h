#pragma once

#include <string>
#include <string_view>

namespace tillside {

// What one unit of a room's product earns, and how long it takes to make, each after its icon.
std::string IncomeLabel(std::string_view softIcon, double income);
std::string CycleTimeLabel(float seconds);

} // namespace tillside
