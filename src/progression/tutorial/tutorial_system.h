#pragma once

#include "progression/tutorial/base_tutorial_system.h"

namespace tillside {

class Container;
class FocusHelper;
struct LevelPolicy;
struct LevelTables;

// The tutorials of the level's table, whose rows are carried out by the ITutorialActionSets that the level binds.
class TutorialSystem final : public BaseTutorialSystem {
public:
    TutorialSystem();

    void InitGameLogic() override;

private:
    std::vector<TutorialStep> BuildSteps(int tutorialId, int firstStepId) const override;
    TutorialWait Perform(const TutorialStep& step) override;
    void BetweenSteps() override;

    Inject<Container> _scope{this};
    Inject<LevelTables> _tables{this};
    Inject<LevelPolicy> _policy{this};
    Inject<FocusHelper> _focusHelper{this};

    TutorialActions _actions;
};

} // namespace tillside
