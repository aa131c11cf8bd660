#pragma once

#include <cstdint>
#include <string>

namespace tillside {

// A size or a seed of a long run, from the environment: TILLSIDE_SOAK_<name>.
uint64_t SoakSetting(const std::string& name, uint64_t fallback);

// The seed of this run: TILLSIDE_SOAK_SEED, or a new one. It is printed, so that a failure can be repeated.
uint64_t SoakSeed();

} // namespace tillside
