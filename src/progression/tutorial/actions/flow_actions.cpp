/*
 * Fills the tutorial's action table with handlers for speech, input switches, flags, HUD elements
 * and the endings. A row of the tutorial reaches its handler through the table, and the handler
 * changes the screen at once and returns a TutorialWait: Next to go straight on, or a tap or game
 * event to hold the tutorial. Blocks on input and buttons outlast the row that set them, so a
 * later row has to lift them. The two endings both free the player, but only the one for the start
 * tutorial records flags.
 */
#include "progression/tutorial/actions/flow_actions.h"

#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "economy/ports/tutorial.h"
#include "progression/daily_rewards/daily_rewards_system.h"
#include "progression/tutorial/actions/tutorial_pointer.h"
#include "progression/tutorial/views/tutorial_arrow.h"
#include "progression/tutorial/views/tutorial_window.h"
#include "ui/buttons/base_button.h"
#include "ui/ports/badge_factory.h"
#include "ui/windows/windows_system.h"
#include "world/characters/spawning/character_spawning.h"
#include "world/map/camera/game_camera.h"
#include "world/map/input/input_system.h"

namespace tillside {

using enum TutorialStepAction;

FlowActions::FlowActions() = default;

// The stored handlers hold a bare `this`, so this object has to outlive the table.
void FlowActions::AddTo(TutorialActions& actions) {
    // A row with no action counts as speech, so None and ShowTips share one handler. ShowTips
    // needs its qualifier because inside a member function the bare name finds the method before
    // the enumerator.
    actions[None] = actions[TutorialStepAction::ShowTips] = std::bind_front(&FlowActions::ShowTips, this);
    actions[FadeOutFrom] = [this](const TutorialStep& step) {
        _tutorialWindow->ShowOutOfFadeAnimation(step.Value1, step.Value2);
        return TutorialWait::For(GameEvents::FadeOutFinished);
    };
    actions[AwaitSceneStart] = [](const TutorialStep&) { return TutorialWait::For(GameEvents::SceneStarted); };

    AddSwitches(actions);
    actions[SetGameFlag] = std::bind_front(&FlowActions::SetGameFlags, this);
    actions[ShowGamePlayElement] = std::bind_front(&FlowActions::ShowGamePlayElements, this);
    actions[UpdateBadges] = [this](const TutorialStep& step) {
        _badges->UpdateBadges(BadgeNotificationType(step.GetParam1()));
        return TutorialWait::Next();
    };
    // Only the main game has daily rewards.
    actions[UnlockDailyRewards] = [this](const TutorialStep&) {
        if (_dailyRewards)
            _dailyRewards->Unlock();
        return TutorialWait::Next();
    };
    actions[AddTutorialInQueue] = [this](const TutorialStep& step) {
        _tutorial->AddInQueue(step.GetParam1(), 0);
        return TutorialWait::Next();
    };

    // Qualified for the same reason as ShowTips: the method of that name hides the enumerator.
    actions[TutorialStepAction::FinishStartTutorial] = [this](const TutorialStep&) {
        FinishStartTutorial();
        return TutorialWait::Next();
    };
    actions[FinishChatTutorial] = [this](const TutorialStep&) {
        _flags->Set(GameFlag::ChatTutorialFinished, FlagScope::Global);
        _pointer->UnblockAll();
        return TutorialWait::Next();
    };
}

void FlowActions::AddSwitches(TutorialActions& actions) {
    const auto add = [&](TutorialStepAction action, std::function<void()> flip) {
        // Runs long after AddSwitches has returned, so it takes its own copy of `flip`; a
        // reference to the parameter would dangle. Windows close first, if the row asks for it,
        // and only then does the switch flip.
        actions[action] = [this, flip](const TutorialStep& step) {
            _pointer->CloseWindowsFor(step);
            flip();
            return TutorialWait::Next();
        };
    };
    add(BlockAllButtons, &BaseButton::BlockAll);
    add(UnlockButtons, &BaseButton::UnlockAll);
    add(BlockScroll, [this] { _input->BlockScroll(); });
    add(UnblockScroll, [this] { _input->UnblockInput(); });
    add(BlockTap, [this] { _input->BlockTouch(); });
    add(UnblockTap, [this] { _input->UnblockTouch(); });
    // Despite its name, the rows after it still run.
    add(FinishTutorial, [this] { ReleasePlayer(); });
}

// Clears away what earlier rows left pointing before the speech appears, and then holds the
// tutorial until a tap. The world stays blocked afterwards, so the rows that follow must open up
// whatever the player needs next.
TutorialWait FlowActions::ShowTips(const TutorialStep& step) {
    const TutorialConfig& row = step.Row;
    _pointer->CloseWindowsFor(step);
    if (row.ResetCamera)
        _camera->KillFollow();
    _arrow->Hide();
    _pointer->BlockWorld();
    // Drops the button that an earlier pointing row let through.
    BaseButton::SetAllowedButton(nullptr);
    _tutorialWindow->ShowTips(row.SpeakerId, row.Position, PrettyPrint::ToLocalized(row.StepActionParam1));
    return TutorialWait::ForTap();
}

// One row can set several flags: the numbers 3 and 7 set both, in the global scope, before the
// tutorial moves on. Nothing here clears a flag.
TutorialWait FlowActions::SetGameFlags(const TutorialStep& step) {
    _pointer->CloseWindowsFor(step);
    for (const int flag : step.GetNumbers())
        _flags->Set(GameFlag(flag), FlagScope::Global);
    return TutorialWait::Next();
}

TutorialWait FlowActions::ShowGamePlayElements(const TutorialStep& step) {
    _pointer->CloseWindowsFor(step);
    for (const int element : step.GetNumbers())
        _windows->SetGamePlayElementActive(GamePlayElement(element), true);
    return TutorialWait::Next();
}

// The plain ending: customers spawn again and the player is free, but no flag is set. Windows
// close only if the row says so, which AddSwitches has seen to beforehand.
void FlowActions::ReleasePlayer() {
    _spawnSystem->PlayCustomersSpawn();
    _pointer->UnblockAll();
    _pointer->StopPointing();
}

// Unlike ReleasePlayer, this closes all windows whatever the row says. It also sets the mailbox
// flag and shows the mail button itself, so the button appears at once.
void FlowActions::FinishStartTutorial() {
    _pointer->UnblockAll();
    _pointer->StopPointing();
    _flags->Set(GameFlag::TutorialFinished, FlagScope::Global);
    _flags->Set(GameFlag::MailBoxUnlocked, FlagScope::Global);
    _spawnSystem->PlayCustomersSpawn();
    _windows->CloseAllWindows();
    _windows->SetGamePlayElementActive(GamePlayElement::MailButton, true);
}

} // namespace tillside
