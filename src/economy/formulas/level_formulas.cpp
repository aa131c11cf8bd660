/*
 * Computes growth by level in closed form, without a loop, and finds the row that prices a card's
 * next level.
 */
#include "economy/formulas/level_formulas.h"

#include <cmath>

namespace tillside {

float Power(float base, int exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), exponent));
}

float ProgressionBase(const ProgressionConfig& row, int level, float value) {
    const float growth = Power(row.K1, level - 1);
    // The second term sums the added K2s and needs a K1 other than 1: value 10, K1 2 and K2 3 give
    // 40 + 9 = 49 at level 3, as in 10, 23, 49.
    return growth * value + row.K2 * (growth - 1) * (1 / (row.K1 - 1));
}

CharacterCardUpgradeConfig NextCardUpgrade(const std::vector<CharacterCardUpgradeConfig>& rows, int quality,
                                           int level) {
    for (const CharacterCardUpgradeConfig& row : rows) {
        if (static_cast<int>(row.Quality) == quality && row.Level == level + 1)
            return row;
    }
    return rows.empty() ? CharacterCardUpgradeConfig{} : rows.back();
}

} // namespace tillside
