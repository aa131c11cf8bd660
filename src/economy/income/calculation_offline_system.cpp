/*
 * Moves the game forward by one absence: progresses first, then boosts, offer timers, the starter
 * pack sale and, where there is one, the battle pass season. The sale gets no length, since it
 * recalculates its own timer.
 */
#include "economy/income/calculation_offline_system.h"

#include "core/state/game_progress_factory.h"
#include "economy/boosts/boost_system.h"
#include "economy/ports/battle_pass_season.h"
#include "economy/ports/in_app_timers.h"
#include "economy/ports/starter_pack_sale.h"

#include <algorithm>

namespace tillside {

CalculationOfflineSystem::CalculationOfflineSystem() = default;

void CalculationOfflineSystem::Calculate(float seconds) {
    AdvanceProgresses(seconds);
    _boosts->Advance(seconds);
    _offers->AdvanceTimers(seconds);
    _starterPackSale->RecalculateTimer();
    if (_battlePass)
        _battlePass->AdvanceSeason(seconds);
}

// Newest first. A progress that completes may have others removed, and those are then left alone.
void CalculationOfflineSystem::AdvanceProgresses(float seconds) {
    for (const auto list : {&GameProgressFactory::GetGlobalProgresses, &GameProgressFactory::GetLevelProgresses}) {
        // A copy, because a Tick may change the factory's own list while this loop runs. The live
        // list is asked again before each Tick.
        const std::vector<GameProgress*> atStart = (*_progresses.*list)();
        for (auto progress = atStart.rbegin(); progress != atStart.rend(); ++progress) {
            if (std::ranges::count((*_progresses.*list)(), *progress) > 0)
                (*progress)->Tick(seconds);
        }
    }
}

} // namespace tillside
