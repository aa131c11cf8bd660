/*
 * Puts an icon tag before each figure and formats both with the same pattern; the cycle time also
 * gets a localized unit behind it.
 */
#include "screens/rooms/room_labels.h"

#include "core/text/pretty_print.h"
#include "ui/views/labels.h"

namespace tillside {

std::string IncomeLabel(std::string_view softIcon, double income) {
    return SpriteTag(softIcon) + PrettyPrint::ToFormattedString(income, "0.#");
}

std::string CycleTimeLabel(float seconds) {
    return SpriteTag("cycle") + PrettyPrint::ToDecimalString(seconds, "0.#") + PrettyPrint::ToLocalized("SS");
}

} // namespace tillside
