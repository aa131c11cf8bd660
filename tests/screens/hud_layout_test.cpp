#include "support/busiest_level.h"
#include "support/crowded_hud.h"
#include "support/meet_newcomers.h"
#include "support/play.h"

namespace tillside {
namespace {

class HudLayout : public Play, public testing::WithParamInterface<const char*> {};

// Every button that the HUD can show at once, at the first location, the first with a second row of rooms and the
// widest, in a language that writes short and one that writes long.
TEST_P(HudLayout, EveryButtonLeavesTheWorldTheBarsAndTheOtherButtonsClear) {
    OfferEverythingAtOnce(world);
    Launch launch = PastTutorial();
    launch.Locale = GetParam();
    game.Start(launch);
    for (const int level : {1, 2, 4}) {
        if (level > 1) {
            game.GoToLevel(level);
            MeetNewcomers(game);
        }
        ShowEveryHudButton(game);
        ASSERT_TRUE(game.IsShown("MainWindow/Offers/List/Items/NewHandOffer"));
        ASSERT_TRUE(game.IsShown("MainWindow/Corner/PiggyBank"));
        EXPECT_THAT(FindHudCrowding(), testing::IsEmpty()) << "at location " << level;
        // Built rooms hang their bubbles elsewhere.
        BuildEveryRoom(game.Get<Container>());
        ShowEveryHudButton(game);
        EXPECT_THAT(FindHudCrowding(), testing::IsEmpty()) << "at location " << level << ", built";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HudLayout, testing::Values("en", "de"));

} // namespace
} // namespace tillside
