/*
 * Turns a gain into a number of icons: one for a gain below 1, otherwise the gain divided by
 * Conversion, capped at Max.
 */
#include "ui/elements/resource_bubble_setup.h"

#include "engine/base/numbers.h"

namespace tillside {

int ResourceBubbleSetup::CountIcons(double gain) const {
    if (gain < 1)
        return 1;
    // Multiplying as double keeps large settings from overflowing an int. With Conversion 5 and
    // Max 10, a gain of 60 exceeds 50 and gives 10.
    if (gain > static_cast<double>(Conversion) * Max)
        return Max;
    return ToInt(gain / Conversion);
}

} // namespace tillside
