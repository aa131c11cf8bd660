#include "engine/data/json.h"

#include <fmt/core.h>

namespace tillside {

int ReadJsonEnum(const JsonValue& place, std::string_view text, const EnumTable& table) {
    // A number without a name is kept: a newer version may have saved it.
    std::optional<int> value = ParseNumber<int>(text);
    if (!value)
        value = table.ValueOf(text, LetterCase::Ignore);
    if (!value)
        place.Reject(fmt::format("a {}", table.GetName()));
    return *value;
}

} // namespace tillside
