/*
 * Sends each gain or spend first to the tasks and then, for some currencies, to analytics. The
 * tasks come before the tutorial check, so what happens in a tutorial still counts for them.
 */
#include "economy/currency/currency_reports.h"

#include "core/bus/app_event_provider.h"
#include "core/state/game_flags.h"
#include "engine/base/numbers.h"

namespace tillside {

void CurrencyReports::Gained(GameParamType type, double amount, double total, GetRewardPlace place) const {
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::CollectCurrency, static_cast<int>(type), amount);
    if (_flags.Has(GameFlag::TutorialRunning))
        return;
    // Of the gains, analytics hears only of tokens and hard currency, each through its own event
    // with its own list of arguments.
    if (type == GameParamType::Tokens) {
        AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::CollectTokens, place, ToInt(amount),
                                       ToInt(total), _playerId);
    } else if (type == GameParamType::Hard) {
        AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::CollectCurrency, EnumName(type), type,
                                       place, ToInt(amount), ToInt(total), _playerId);
    }
}

void CurrencyReports::Spent(GameParamType type, double amount, double total, SpendCurrencyPlace place) const {
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::SpendCurrency, static_cast<int>(type), amount);
    // Of the spending, it hears only of hard currency, and the amount goes out without the ToInt
    // that a gain gets.
    if (type == GameParamType::Hard && !_flags.Has(GameFlag::TutorialRunning)) {
        AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::SpendCurrency, EnumName(type),
                                       EnumName(type), place, amount, ToInt(total), _playerId);
    }
}

} // namespace tillside
