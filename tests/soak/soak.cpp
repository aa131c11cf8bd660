/*
 * Reads the settings of long runs from the environment: an unset or empty variable gives the
 * fallback, and text that doesn't start with a number makes std::stoull throw.
 */
#include "soak.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>

namespace tillside {

uint64_t SoakSetting(const std::string& name, uint64_t fallback) {
    const char* value = std::getenv(("TILLSIDE_SOAK_" + name).c_str());
    return value && *value ? std::stoull(value) : fallback;
}

uint64_t SoakSeed() {
    const uint64_t seed = SoakSetting("SEED", std::random_device()());
    fmt::print("seed {} (repeat with TILLSIDE_SOAK_SEED={})\n", seed, seed);
    // Flushed at once, so that the seed is out even if the run crashes.
    std::fflush(stdout);
    return seed;
}

} // namespace tillside
