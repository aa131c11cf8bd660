/*
 * Reads one argument of a game event in the form the caller asks for, by trying the stored kinds
 * in turn through Find. An index out of range and a kind that doesn't match look the same, a null
 * from Find, so both end in the fallback.
 */
#include "core/bus/event_args.h"

#include "engine/base/numbers.h"

#include <fmt/core.h>

namespace tillside {

bool EventArgs::IsNumber(size_t index) const {
    return Find<int64_t>(index) || Find<double>(index);
}

int EventArgs::GetInt(size_t index, int otherwise) const {
    return ToInt(GetDouble(index, otherwise));
}

double EventArgs::GetDouble(size_t index, double otherwise) const {
    if (const auto* whole = Find<int64_t>(index))
        return static_cast<double>(*whole);
    if (const auto* real = Find<double>(index))
        return *real;
    if (const auto* member = Find<EnumMember>(index))
        return member->Value;
    // A text that spells no number gives the fallback, not 0: "abc" read with `otherwise` 5 is 5.
    if (const auto* text = Find<std::string>(index))
        return ParseNumber<double>(*text).value_or(otherwise);
    return otherwise;
}

std::string EventArgs::GetString(size_t index) const {
    if (const auto* text = Find<std::string>(index))
        return *text;
    if (const auto* member = Find<EnumMember>(index))
        return member->Table->NameOf(member->Value);
    if (const auto* whole = Find<int64_t>(index))
        return std::to_string(*whole);
    if (const auto* real = Find<double>(index))
        return fmt::format("{}", *real);
    return {};
}

} // namespace tillside
