/*
 * Answers a press on a task's play control with a hint. InitGameLogic ties task kinds to functions
 * that write a sentence, and FollowTask looks the kind up and starts its behaviour, which finds
 * the task's row in the battle-pass window and shows the sentence at the play control. A separate
 * guided behaviour walks the player through the x2 cash button in two steps, from the HUD to the
 * window that the press opens.
 */
#include "progression/battle_pass/battle_pass_task_tutorial_system.h"

#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/container/container.h"
#include "progression/battle_pass/battle_pass_views.h"
#include "progression/battle_pass/battle_pass_window.h"
#include "progression/tasks/game_task.h"
#include "screens/tooltips/tips_window.h"
#include "ui/buttons/base_button.h"
#include "ui/elements/base_game_play_element.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

namespace tillside {

namespace {

// The currencies that tasks name by their first parameter.
std::string ByCurrency(const GameTask& task, std::string_view soft, std::string_view hard, std::string_view tokens) {
    switch (GameParamType(task.GetParam1())) {
    case GameParamType::Soft: return PrettyPrint::ToLocalized(soft);
    case GameParamType::Hard: return PrettyPrint::ToLocalized(hard);
    case GameParamType::Tokens: return PrettyPrint::ToLocalized(tokens);
    // An empty sentence tells BattlePassTipTaskBehaviour::Start to show no tip.
    default: return "";
    }
}

std::string CollectCurrency(const GameTask& task) {
    return ByCurrency(task, "COLLECT_SOFT_TASK_INFO", "COLLECT_HARD_TASK_INFO", "COLLECT_TOKENS_TASK_INFO");
}

std::string SpendCurrency(const GameTask& task) {
    return ByCurrency(task, "SPEND_SOFT_TASK_INFO", "SPEND_HARD_TASK_INFO", "SPEND_TOKENS_TASK_INFO");
}

// The box by its in-app id.
std::string OpenBox(const GameTask& task) {
    // Ids 2 and 3 have sentences of their own; any other id, 1 for example, gets the general one.
    switch (task.GetParam1()) {
    case 3: return PrettyPrint::ToLocalized("BP_OPEN_BOX_3_TASK_INFO");
    case 2: return PrettyPrint::ToLocalized("BP_OPEN_BOX_2_TASK_INFO");
    default: return PrettyPrint::ToLocalized("BP_OPEN_BOX_TASK_INFO");
    }
}

std::string Login(const GameTask& task) {
    // The number comes from the task's first parameter, whereas OnlineTime below takes it from the
    // needed count.
    return ReplaceAll(PrettyPrint::ToLocalized("BP_LOGIN_TASK_INFO"), "%1", std::to_string(task.GetParam1()));
}

std::string OnlineTime(const GameTask& task) {
    return ReplaceAll(PrettyPrint::ToLocalized("BP_ONLINE_TIME_TASK_INFO"), "%1",
                      fmt::format("{}", task.GetNeedCount()));
}

std::string ReachRoomItem(const GameTask&) {
    return PrettyPrint::ToLocalized("BP_REACH_ROOM_ITEM_TASK_INFO");
}

std::string UpgradeCharacterCard(const GameTask&) {
    return PrettyPrint::ToLocalized("BP_UPGRADE_CHARACTER_CARD_TASK_INFO");
}

} // namespace

BattlePassTipTaskBehaviour::BattlePassTipTaskBehaviour() = default;

bool BattlePassTipTaskBehaviour::Start(const GameTask& task) {
    if (!BaseTaskTutorialBehaviour::Start(task))
        return false;
    // Stopped before the tip is even looked for, so that none of the returns below leaves the
    // behaviour running.
    Stop();

    const auto* window = _windows->GetWindow<BattlePassWindow>();
    const BattlePassTaskItem* row = window ? window->GetTaskItem(task) : nullptr;
    const BaseButton* play = row ? row->GetPlayButton() : nullptr;
    // No tip without a place to hang it: the window may be absent, or the task may have no row in
    // it.
    if (!play || !_message)
        return false;
    if (std::string message = _message(task); !message.empty())
        _windows->GetWindow<TipsWindow>()->ShowTextInWorldSpace(std::move(message), play->GetNode());
    return false;
}

BattlePassRunX2BoostTaskBehaviour::BattlePassRunX2BoostTaskBehaviour() = default;

bool BattlePassRunX2BoostTaskBehaviour::Lead() {
    // Forgets the window of an earlier walk; otherwise OnPressedX2 would take the new press for a
    // repeated one and ignore it.
    _guided = nullptr;
    // Closing everything first also lets OnPressedX2 take the front shown window as the one that
    // the press brought up.
    _windows->CloseAllWindows();
    const BaseGamePlayElement* x2 = _windows->GetGamePlayElement(GamePlayElement::X2CashButton);
    BaseButton* button = x2 ? x2->GetButton() : nullptr;
    if (!button)
        return false;
    PointOnTo(*button);
    button->AddCallback({GetWalk(), [this] { OnPressedX2(); }});
    return true;
}

void BattlePassRunX2BoostTaskBehaviour::OnPressedX2() {
    const std::vector<BaseWindow*> shown = _windows->GetShownWindows();
    // Once a window is chosen, further presses change nothing, so its handlers are added once in a
    // walk.
    if (_guided || shown.empty())
        return;
    _guided = shown.front();
    // The window may be open already or still on its way; in the second case the next step waits
    // for its Opened event.
    if (_guided->IsOpened())
        OnOpenWindow(*_guided);
    else
        _guided->Opened.Add(GetWalk(), [this](BaseWindow& window) { OnOpenWindow(window); });
}

void BattlePassRunX2BoostTaskBehaviour::OnOpenWindow(BaseWindow& window) {
    // Removed so that a later opening of the same window does not repeat this step.
    window.Opened.RemoveAll(GetWalk());
    window.Closed.Add(GetWalk(), [this](BaseWindow&) { Stop(); });
    // The second step gets its full time, whatever the first one used up.
    RestartTimeOut();
    if (BaseButton* run = window.GetTutorialButton(0))
        PointAt(*run);
    else
        Stop();
}

BattlePassTaskTutorialSystem::BattlePassTaskTutorialSystem() = default;

// Has to run before FollowTask can find anything. Some kinds that tasks count, such as SellItem
// and GetAnyCard, have no entry and therefore no hint.
void BattlePassTaskTutorialSystem::InitGameLogic() {
    Register(GameEvents::CollectCurrency, CollectCurrency);
    Register(GameEvents::SpendCurrency, SpendCurrency);
    Register(GameEvents::OpenBox, OpenBox);
    Register(GameEvents::Login, Login);
    Register(GameEvents::OnlineTime, OnlineTime);
    Register(GameEvents::ReachItem, ReachRoomItem);
    Register(GameEvents::UpgradeCharacterCard, UpgradeCharacterCard);
    // The walkthrough to the x2 cash button serves no kind: no task of this game counts a run of the x2 boost.
}

void BattlePassTaskTutorialSystem::Register(GameEvents kind, BattlePassTipTaskBehaviour::Message message) {
    auto behaviour = _scope->Create<BattlePassTipTaskBehaviour>();
    behaviour->SetMessage(message);
    // Each kind owns a behaviour of its own; registering a kind again replaces the earlier one.
    _behaviours[kind] = std::move(behaviour);
}

void BattlePassTaskTutorialSystem::FollowTask(const GameTask& task) {
    if (_flags->Has(GameFlag::TutorialRunning))
        return;
    // The result of Start is not needed: a tip returns false whether or not it was shown.
    if (const auto found = _behaviours.find(task.GetType()); found != _behaviours.end())
        found->second->Start(task);
}

} // namespace tillside
