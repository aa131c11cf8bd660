/*
 * Carries out table rows by looking up their actions in a map, which InitGameLogic fills from the
 * action sets bound in the level. The map has to be filled before BuildSteps runs, since rows with
 * an unknown action are dropped there.
 */
#include "progression/tutorial/tutorial_system.h"

#include "core/balance/level_tables.h"
#include "core/loading/level_policy.h"
#include "engine/container/container.h"
#include "progression/tutorial/views/focus_helper.h"

namespace tillside {

TutorialSystem::TutorialSystem() = default;

void TutorialSystem::InitGameLogic() {
    BaseTutorialSystem::InitGameLogic();
    for (ITutorialActionSet* set : _scope->ResolveAll<ITutorialActionSet>())
        set->AddTo(_actions);
}

std::vector<TutorialStep> TutorialSystem::BuildSteps(int tutorialId, int firstStepId) const {
    if (_policy->TutorialsFromTheFirstRow)
        firstStepId = 0;
    std::vector<TutorialStep> steps;
    // The steps keep the order of the table and are not sorted by StepId.
    for (const TutorialConfig& row : _tables->Tutorial) {
        if (row.Region == tutorialId && row.StepId >= firstStepId && _actions.contains(row.StepAction))
            steps.emplace_back(row);
    }
    return steps;
}

TutorialWait TutorialSystem::Perform(const TutorialStep& step) {
    // The lookup cannot miss, as BuildSteps admits just those rows whose action is in the map.
    return _actions.at(step.Row.StepAction)(step);
}

void TutorialSystem::BetweenSteps() {
    _focusHelper->Hide();
}

} // namespace tillside
