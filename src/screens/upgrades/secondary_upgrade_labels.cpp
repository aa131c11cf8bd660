#include "screens/upgrades/secondary_upgrade_labels.h"

#include "core/text/pretty_print.h"
#include "engine/base/numbers.h"

#include <cmath>
#include <fmt/format.h>

namespace tillside {

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;

std::string ExtraTime(double seconds) {
    const int minutes = ToInt(seconds) / SecondsPerMinute;
    std::string text = "+";
    if (minutes >= MinutesPerHour)
        text += fmt::format("{0}{1} ", minutes / MinutesPerHour, PrettyPrint::ToLocalized("HH"));
    return text + fmt::format("{0}{1}", minutes % MinutesPerHour, PrettyPrint::ToLocalized("MM"));
}

std::string TipChance(double percent) {
    return fmt::format("{0}%", ToInt(std::floor(percent)));
}

std::string TipSize(double percent) {
    return fmt::format("{0}%", RoundToInt(percent));
}

std::string ExtraIncome(double share) {
    return "+" + PrettyPrint::ToPercentageString(static_cast<float>(share));
}

std::string OrderSize(double units) {
    return PrettyPrint::ToCountString(RoundToInt(units));
}

struct BonusWording {
    GameParamType Type;
    std::string_view Token;
    std::string (*Format)(double);
};

constexpr BonusWording Wordings[] = {
    {GameParamType::MaxOfflineTime, "MAX_OFFLINE_SECONDARY_BONUS", ExtraTime},
    {GameParamType::CashTips, "CASH_TIPS_SECONDARY_BONUS", TipChance},
    {GameParamType::CashTipsValue, "CASH_TIPS_VALUE_SECONDARY_BONUS", TipSize},
    {GameParamType::OverAllSoftBoost, "INCOME_SECONDARY_BONUS", ExtraIncome},
    {GameParamType::OrdersCounter, "ORDERS_SECONDARY_BONUS", OrderSize},
};

} // namespace

std::string HardPriceLabel(double price) {
    return price == 0 ? PrettyPrint::ToLocalized("FREE") : "<sprite name=hard> " + PrettyPrint::ToCountString(price);
}

std::string DescribeSecondaryBonus(GameParamType type, double current, std::optional<double> next,
                                   std::string_view valueColor) {
    const auto coloured = [valueColor](std::string_view value) {
        return fmt::format("<color={0}>{1}</color>", valueColor, value);
    };
    for (const BonusWording& wording : Wordings) {
        if (wording.Type != type)
            continue;
        const std::string now = PrettyPrint::ToLocalized(wording.Token) + ": \n " + coloured(wording.Format(current));
        return next ? now + " <sprite name=arrow> " + coloured(wording.Format(*next)) : now;
    }
    return PrettyPrint::ToLocalized("CURRENT_UPGRADE_BONUS") + " \n " +
           coloured(PrettyPrint::ToDecimalString(current, current == std::trunc(current) ? "F0" : "F2"));
}

} // namespace tillside
