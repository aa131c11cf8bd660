/*
 * Runs a task row's action by reading the row's text parameters as numbers and calling the
 * tutorial, the flags or the offers. Two private methods add conditions of their own: a listed
 * tutorial is skipped once its flag is set, and an offer is played only if it isn't running yet.
 */
#include "progression/actions/task_action_runner.h"

#include "core/balance/rows/task_rows.h"
#include "core/state/game_flags.h"
#include "economy/ports/tutorial.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "store/ports/store_windows.h"
#include "store/purchases/in_app_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {

namespace {

// A reset brings every task round again, but not the lessons that they start.
struct OneTimeTutorial {
    // Compared with the id parsed from the task row; a tutorial that isn't in the table starts
    // every time it is asked for.
    int Id;
    GameFlag Finished;
};
constexpr OneTimeTutorial OneTimeTutorials[] = {{120, GameFlag::LocationsTutorialFinished},
                                                {220, GameFlag::InventoryTutorialFinished}};

} // namespace

TaskActionRunner::TaskActionRunner() = default;

void TaskActionRunner::RunTaskAction(const TaskConfig& row, TaskAction action) {
    const std::optional<int> id = ParseNumber<int>(row.ActionParam1);
    switch (action) {
    case TaskAction::StartTutorial:
        StartTutorial(id.value_or(0), ParseNumber<int>(row.ActionParam2).value_or(0));
        break;
    case TaskAction::SetFlags:
        // A parameter of 5;7 sets the flags numbered 5 and 7, both globally.
        for (const std::string_view flag : Split(row.ActionParam1, ';'))
            _flags->Set(GameFlag(ParseNumber<int>(flag).value_or(0)), FlagScope::Global);
        break;
    case TaskAction::StartOffer:
        // Without a readable id nothing happens here, whereas a tutorial would go on with 0.
        if (id)
            ShowOffer(*id);
        break;
    case TaskAction::None: break;
    }
}

void TaskActionRunner::StartTutorial(int tutorialId, int stepId) {
    for (const OneTimeTutorial& tutorial : OneTimeTutorials) {
        if (tutorial.Id == tutorialId && _flags->Has(tutorial.Finished))
            return;
    }
    _tutorial->StartTutorial(tutorialId, stepId);
}

void TaskActionRunner::ShowOffer(int offerId) {
    InApp* offer = _inApps->GetInAppById(offerId);
    if (!offer)
        return;
    // An offer that is already running isn't played a second time, but its window opens either
    // way.
    if (!offer->IsRunning())
        offer->Play();
    _windows->OpenWindow<OfferPackWindow>({.InAppId = offerId});
}

} // namespace tillside
