/*
 * Maps each kind of task to one long-lived hint and starts it on request. InitSceneObjects fills
 * the map, so a request before that finds no hint. While the tutorial runs no hint starts, and the
 * moment its flag is set the running ones are stopped.
 */
#include "progression/tasks/hints/tasks_tutorial_system.h"

#include "core/state/game_flags.h"
#include "engine/container/container.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/hints/guided_behaviours.h"
#include "progression/tasks/hints/tip_behaviours.h"

namespace tillside {

TasksTutorialSystem::TasksTutorialSystem() = default;

void TasksTutorialSystem::FollowTask(const GameTask& task) {
    if (_flags->Has(GameFlag::TutorialRunning))
        return;
    // A kind without an entry, such as Launch, is passed over.
    if (const auto found = _behaviours.find(task.GetType()); found != _behaviours.end())
        found->second->Start(task);
}

void TasksTutorialSystem::InitSceneObjects() {
    _behaviours[GameEvents::ReachItem] = _scope->Create<ReachItemTaskBehaviour>();
    _behaviours[GameEvents::CollectCurrency] = _scope->Create<CollectCurrencyTaskBehaviour>();
    _behaviours[GameEvents::SpendCurrency] = _scope->Create<SpendCurrencyTaskBehaviour>();
    _behaviours[GameEvents::ReachAllItems] = _scope->Create<ReachAllItemsTaskBehaviour>();
    _behaviours[GameEvents::ServeVisitors] = _scope->Create<ServeVisitorsTaskBehaviour>();
    _behaviours[GameEvents::BuyUpgrade] = _scope->Create<BuyProfitTaskBehaviour>();
    _behaviours[GameEvents::SellItem] = _scope->Create<SellProductTaskBehaviour>();
    _flags->OnFlagSet.Add(this, &TasksTutorialSystem::OnFlagSet);
}

void TasksTutorialSystem::OnFlagSet(GameFlag flag) {
    if (flag != GameFlag::TutorialRunning)
        return;
    // Hints of different kinds can run side by side, so each is stopped; for an idle one this
    // changes nothing.
    for (const auto& [kind, behaviour] : _behaviours)
        behaviour->Stop();
}

} // namespace tillside
