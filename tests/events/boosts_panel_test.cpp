// The HUD's panel of running boosts: an entry shows while its boost runs, with the time left, and leaves when it ends.
#include "economy/boosts/boost.h"
#include "economy/boosts/boost_system.h"
#include "events/ui/main_window_boosts_panel.h"
#include "support/play.h"

namespace tillside {
namespace {

constexpr int Rush = 21;

class BoostsPanel : public Play {
protected:
    // The panel of the festival's HUD, set up in the main game, whose boosts have the same id for the half-hour rush.
    MainWindowBoostsPanel& AddPanel(std::string_view nodes = "MainWindowBoostsPanel") {
        Node& node = game.Find("MainLevelUI").Instantiate(nodes);
        auto& panel = *node.Get<MainWindowBoostsPanel>();
        panel.InitGameLogic();
        panel.InitSceneObjects();
        return panel;
    }
    Boost& TheRush() { return *game.Get<IBoostSystem>().GetBoostById(Rush); }
    bool EntryShown() { return game.IsShown("MainWindowBoostsPanel/MainWindowBoost"); }
};

TEST_F(BoostsPanel, ABoostShowsItsEntryWithTheTimeLeftUntilItRunsOut) {
    game.Start(PastTutorial());
    AddPanel();
    EXPECT_FALSE(EntryShown()) << "hidden while the rush isn't running";

    game.Get<IBoostSystem>().PlayBoost(&TheRush());
    game.RunFor(0.5f);
    ASSERT_TRUE(EntryShown());
    EXPECT_EQ(game.TextOf("MainWindowBoostsPanel/MainWindowBoost/Time"), "30m 00s");

    game.Get<IBoostSystem>().PlayBoost(&TheRush());
    game.RunFor(0.5f);
    EXPECT_TRUE(EntryShown()) << "played again while it runs";
    EXPECT_EQ(game.TextOf("MainWindowBoostsPanel/MainWindowBoost/Time"), "01h 00m 00s");

    game.Get<IBoostSystem>().Advance(3600);
    game.RunFor(0.1f);
    EXPECT_FALSE(EntryShown()) << "gone once its time is out";
}

TEST_F(BoostsPanel, ARunningBoostShowsAtOnceAndAnEntryWithoutABoostKeepsItsLook) {
    game.Start(PastTutorial());
    game.Get<IBoostSystem>().PlayBoost(&TheRush());
    game.RunFor(0.5f);
    AddPanel();
    EXPECT_TRUE(EntryShown());

    Node& stray = game.Find("MainLevelUI").Instantiate("MainWindowBoost");
    stray.Get<MainWindowBoost>()->InitBoost();
    EXPECT_TRUE(stray.IsActiveSelf()) << "no boost of id 0: left as the scene made it";
}

} // namespace
} // namespace tillside
