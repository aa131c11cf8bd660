/*
 * Plays the tutorial scenes one after another in a single game and pictures their steps.
 */
#include "pictures/pictures.h"
#include "progression/tutorial/tutorial_system.h"
#include "support/follow_tutorial.h"
#include "support/tutorial_scenes.h"

#include <fmt/format.h>

namespace tillside {
namespace {

// Follows the running tutorial, with a picture of each step that waits.
void PictureEachStep(GameDriver& game) {
    const TutorialConfig* pictured = nullptr;
    FollowTutorial(game, [&] {
        const TutorialConfig* row = game.Get<TutorialSystem>().GetConfig();
        // Rows are compared by address. The exchange stores the present row and gives back the
        // previous one, so a step is pictured once, however often the callback runs while it
        // lasts.
        if (std::exchange(pictured, row) != row) {
            game.RunFor(row->StepAction == TutorialStepAction::ShowTips ? 3 : 0.6f);
            // Step 5 of region 2 gives Tutorial2_05.
            game.Screenshot(fmt::format("Tutorial{}_{:02}", row->Region, row->StepId));
        }
        return false;
    });
}

TEST_F(Pictures, Tutorials) {
    Start({});
    for (const TutorialScene& scene : TutorialScenes()) {
        scene.Begin(game);
        ASSERT_EQ(RunningTutorial(game), scene.Id);
        PictureEachStep(game);
    }
}

} // namespace
} // namespace tillside
