/*
 * Adds the event's own steps to the table of tutorial actions, each of which does its work and
 * returns what the tutorial waits for next. Setting flags and offering the starter pack let it go
 * straight on. The leaderboard steps wait for that window to open or close, and the task card step
 * waits on the pointer.
 */
#include "events/level/event_tutorial_actions.h"

#include "core/state/game_flags.h"
#include "events/ui/event1_leaderboards_window.h"
#include "progression/tasks/views/task_window_base.h"
#include "progression/tutorial/actions/tutorial_pointer.h"
#include "progression/tutorial/views/tutorial_arrow.h"
#include "store/offers/pack_buttons.h"
#include "store/offers/pack_windows.h"
#include "store/purchases/in_app_system.h"
#include "ui/windows/windows_system.h"
#include "world/map/input/input_system.h"

namespace tillside {

using enum TutorialStepAction;
using Step = const TutorialStep&;

EventTutorialActions::EventTutorialActions() = default;

void EventTutorialActions::AddTo(TutorialActions& actions) {
    // Assignment replaces an entry already held for the same action, so the order in which action
    // sets are added matters. The entries keep a bare pointer to this object, which must outlive
    // the table.
    actions[SetGameFlag] = std::bind_front(&EventTutorialActions::SetGameFlags, this);
    const auto noMainTaskList = [](Step) -> TutorialWait {
        throw MissingTutorialTarget{"An event's level has no task list of the main game"};
    };
    actions[AwaitReachItemLevel] = noMainTaskList;
    actions[FocusOnTask] = noMainTaskList;

    actions[CompletedTaskListItemPressButton] = std::bind_front(&EventTutorialActions::PointAtTaskCard, this);
    actions[OpenStarterPackWindow] = std::bind_front(&EventTutorialActions::OpenStarterPack, this);
    actions[OpenLeaderboardWindow] = [this](Step) {
        _arrow->Hide();
        return TutorialWait::ForOpening(
            RequireTarget(_windows->GetBaseWindow<EventLeaderboardsWindow>(), "leaderboard"));
    };
    actions[CloseLeaderboardWindow] = [this](Step) {
        return TutorialWait::ForClosing(
            RequireTarget(_windows->GetBaseWindow<EventLeaderboardsWindow>(), "leaderboard"));
    };
}

TutorialWait EventTutorialActions::SetGameFlags(Step step) {
    _pointer->CloseWindowsFor(step);
    // The row lists flags as plain numbers, and each is cast to GameFlag unchecked.
    for (const int flag : step.GetNumbers())
        _flags->Set(GameFlag(flag), FlagScope::Level);
    return TutorialWait::Next();
}

TutorialWait EventTutorialActions::PointAtTaskCard(Step step) {
    auto& tasks = RequireTarget(_windows->GetBaseWindow<TaskWindowBase>(), "task list");
    // The pointer leaves other buttons alone, so scrolling and touch are blocked separately below.
    const TutorialWait wait = _pointer->PointAt(tasks.GetTutorialButton(step.GetParam1()), OtherButtons::Untouched);
    _input->BlockScroll();
    _input->BlockTouch();
    return wait;
}

// The button and the window are those of the offer's id; each is shown when the level has it.
TutorialWait EventTutorialActions::OpenStarterPack(Step step) {
    // One id finds the offer, its button and its window. The three lookups are independent, so a
    // missing one does not stop the others.
    const int offerId = step.GetParam1();
    if (InApp* offer = _inApps->GetInAppById(offerId))
        offer->Play();
    for (BaseGamePlayElement* element : _windows->GetGamePlayElements(GamePlayElement::InAppPackButton)) {
        // The elements are base pointers, so the cast picks out pack buttons before their ids are
        // compared.
        if (auto* button = dynamic_cast<PackMainWindowButton*>(element); button && button->GetId() == offerId) {
            button->Show();
            break;
        }
    }
    for (StarterPackWindow* window : _windows->GetWindows<StarterPackWindow>()) {
        if (window->GetId() == offerId) {
            _windows->OpenWindow(*window);
            break;
        }
    }
    return TutorialWait::Next();
}

} // namespace tillside
