/*
 * Finds the one node that a running tutorial wants tapped and taps its pixel, either once or in a
 * loop that lasts until the tutorial ends, the caller's condition holds or too many rounds have
 * passed.
 */
#include "support/follow_tutorial.h"

#include "engine/base/error.h"
#include "progression/tutorial/tutorial_system.h"
#include "progression/tutorial/views/tutorial_arrow.h"
#include "support/game_driver.h"

namespace tillside {
namespace {

constexpr float SecondsBetweenTaps = 0.5f;
// Counts rounds, also those that found nothing to tap: 240 rounds with a pause of 0.5 s each make
// 120 s of game time before the tutorial is called stuck.
constexpr int MostTaps = 240;

const Node* FindShownTarget(const GameDriver& game) {
    if (game.IsShown("TutorialWindow/Speech"))
        return &game.Find("TutorialWindow/Continue");
    if (const auto& arrow = game.Get<TutorialArrow>(); arrow.IsActive())
        return &arrow.GetNode();
    // A chat that a tutorial waits for goes on with the player's answer.
    for (const char* path : {"TargetFrame/Frame", "BoxOpeningWindow/Tap", "BoxCharacterPresentWindow/Tap",
                             "ChatWindow/Messages/Choice/First"}) {
        if (game.IsShown(path))
            return &game.Find(path);
    }
    return nullptr;
}

} // namespace

bool IsTutorialRunning(const GameDriver& game) {
    return RunningTutorial(game) != 0;
}

int RunningTutorial(const GameDriver& game) {
    const TutorialConfig* row = game.Get<TutorialSystem>().GetConfig();
    return row ? row->Region : 0;
}

bool TapWhatTutorialShows(GameDriver& game) {
    const Node* target = FindShownTarget(game);
    if (target)
        game.Tap(game.PixelOf(*target));
    return target;
}

void FollowTutorial(GameDriver& game, const std::function<bool()>& stop) {
    for (int taps = 0; IsTutorialRunning(game); ++taps) {
        if (taps == MostTaps) {
            const TutorialConfig& row = *game.Get<TutorialSystem>().GetConfig();
            throw Error("Tutorial {} is stuck at step {}, see {}", row.Region, row.StepId, game.ScreenshotOfFailure());
        }
        game.RunFor(SecondsBetweenTaps);
        // The pause may have ended the tutorial or met the condition, so both are looked at again
        // before a tap that could land on something else.
        if (!IsTutorialRunning(game) || (stop && stop()))
            return;
        TapWhatTutorialShows(game);
    }
}

} // namespace tillside
