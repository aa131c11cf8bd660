#include "core/balance/balance_loader.h"

#include "engine/storage/files.h"

#include <fmt/core.h>

namespace tillside {

std::string ResourcesBalanceLoader::ReadJson(std::string_view name) const {
    return ReadFile(fmt::format("{}/balance/{}.json", _generatedFolder, name));
}

} // namespace tillside
