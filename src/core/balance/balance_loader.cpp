/*
 * Reads a shipped table's text from the assets: the name "items" gives balance/items.json.
 */
#include "core/balance/balance_loader.h"

#include "engine/assets/assets.h"

#include <fmt/core.h>

namespace tillside {

std::string ResourcesBalanceLoader::ReadJson(std::string_view name) const {
    return _assets.Read(fmt::format("balance/{}.json", name));
}

} // namespace tillside
