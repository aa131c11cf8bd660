/*
 * Starts the first unfinished lesson as soon as the soft currency covers the matching upgrade of
 * the current level. Changes of the currency and the end of a running tutorial both lead to
 * CheckForStartTutorials, which unsubscribes from the two events once no lesson is left.
 */
#include "progression/tutorial/start_tutorial_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/level_tables.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/state/game_param.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/tutorial.h"
#include "engine/base/scope_exit.h"

#include <algorithm>

namespace tillside {

namespace {

// A tutorial that teaches buying the level's first profit upgrade of a kind.
struct Lesson {
    int TutorialId;
    UpgradesConfigType Upgrade;
    GameFlag Finished;
};

// In the order in which they are taught.
constexpr Lesson Lessons[] = {
    {110, UpgradesConfigType::AddCustomer, GameFlag::UpgradeTutorialFinished},
    {130, UpgradesConfigType::HireWorker, GameFlag::ChatTutorialFinished},
};

} // namespace

StartTutorialSystem::StartTutorialSystem() = default;

void StartTutorialSystem::InitSceneObjects() {
    _currencySystem->Soft()->UpdatedEvent.Add(this, &StartTutorialSystem::CheckForStartTutorials);
    _flags->OnFlagRemove.Add(this, &StartTutorialSystem::OnFlagRemove);
    // The currency may suffice already, in which case no update would announce it.
    CheckForStartTutorials();
}

void StartTutorialSystem::OnFlagRemove(GameFlag flag) {
    if (flag == GameFlag::TutorialRunning)
        CheckForStartTutorials();
}

void StartTutorialSystem::CheckForStartTutorials() {
    // The end of a chat is not listened for, so a check refused because of one is made again at
    // the next currency update.
    if (_isStarting || _flags->Has(GameFlag::TutorialRunning) || _flags->Has(GameFlag::ChatIsRunning))
        return;
    // Later lessons wait for earlier ones: while the flag of 110 is unset, 130 does not start,
    // even if its upgrade is affordable. The same holds when the level has no row for the earlier
    // upgrade.
    const auto* lesson =
        std::ranges::find_if(Lessons, [this](const Lesson& each) { return !_flags->Has(each.Finished); });
    if (lesson == std::end(Lessons)) {
        _currencySystem->Soft()->UpdatedEvent.RemoveAll(this);
        _flags->OnFlagRemove.RemoveAll(this);
        return;
    }

    const auto upgrade = std::ranges::find_if(_tables->ProfitUpgrades, [&](const ProfitUpgradesConfig& row) {
        return row.LocationId == _levelSystem->GetLevelId() && row.Type == lesson->Upgrade;
    });
    if (upgrade == _tables->ProfitUpgrades.end() ||
        !_currencySystem->IsEnoughCurrency(GameParamType::Soft, upgrade->Price))
        return;

    _isStarting = true;
    const ScopeExit started([this] { _isStarting = false; });
    _tutorial->StartTutorial(lesson->TutorialId, 0);
}

} // namespace tillside
