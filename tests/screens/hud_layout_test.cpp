#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "economy/boosts/boost_system.h"
#include "engine/text/text.h"
#include "events/framework/game_event_system.h"
#include "store/offers/offer_countdown.h"
#include "support/busiest_level.h"
#include "support/crowded_hud.h"
#include "support/engine/legibility.h"
#include "support/follow_tutorial.h"
#include "support/meet_newcomers.h"
#include "support/play.h"
#include "ui/windows/windows_system.h"

#include <set>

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

class HudTimers : public Play, public testing::WithParamInterface<const char*> {};

// Each time pill of the HUD holds the longest time that its button writes, two digits of every unit with the
// language's own unit words, at a legible size: Turkish writes its units in two letters ("23sa 59dk 58sn").
TEST_P(HudTimers, EveryPillHoldsItsLongestTime) {
    OfferEverythingAtOnce(world);
    Launch launch = PastTutorial();
    launch.Locale = GetParam();
    game.Start(launch);
    game.GoToLevel(2);
    MeetNewcomers(game);
    ShowEveryHudButton(game);
    constexpr double Longest = 23 * 3600 + 58 * 60 + 58;
    const std::string threeUnits = PrettyPrint::ToTimeStr(Longest, OfferCountdownStyle);
    const std::string twoUnits = PrettyPrint::ToTimeStr(Longest, {.MaxValuesCount = 2});
    const std::pair<const char*, const std::string&> pills[] = {
        {"MainWindow/Offers/List/Items/ServerOffer1/TimePill/Timer", threeUnits},
        {"MainWindow/Offers/List/Items/StarterOffer/TimePill/Timer", threeUnits},
        {"MainWindow/Offers/List/Items/MorningOffer/TimePill/Timer", threeUnits},
        {"MainWindow/Offers/List/Items/NewHandOffer/TimePill/Timer", threeUnits},
        {"MainWindow/Rail/ChainOffer/TimePill/Timer", threeUnits},
        {"MainWindow/Rail/Daily/TimePill/Time", twoUnits},
    };
    for (const auto& [path, time] : pills) {
        ASSERT_TRUE(game.IsShown(path)) << path;
        Player::Find<Text>(path).SetText(time);
    }
    EXPECT_THAT(FindIllegible(), testing::IsEmpty()) << threeUnits;
    // The event's button counts hours and minutes, or days and hours to the end of an event two weeks long.
    constexpr TimeStyle EventStyle{.MaxValuesCount = 2, .PrintZeros = true, .PrintSuffix = true};
    constexpr const char* EventTime = "MainWindow/Rail/Event/Time/Text";
    ASSERT_TRUE(game.IsShown(EventTime));
    for (const double seconds : {Longest, 13 * 86400 + Longest}) {
        const std::string time = PrettyPrint::ToTimeStr(seconds, EventStyle);
        Player::Find<Text>(EventTime).SetText(time);
        EXPECT_THAT(FindIllegible(), testing::IsEmpty()) << time;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HudTimers, testing::Values("ru", "en", "de", "fr", "es", "pt", "tr", "it", "pl"));

// A live event's HUD, with its three tasks, its milestones and a running boost, at the first view of each kind of event
// level, before and after its stalls are built.
TEST_F(Play, AnEventsHudLeavesItsStallsBubblesAndItsBarsClear) {
    constexpr int Rush = 21;
    world.Server.ScheduleEvents({{"harbour_festival", TimeSpan::FromMinutes(-10), TimeSpan::FromDays(2)},
                                 {"country_fair", TimeSpan::FromMinutes(-10), TimeSpan::FromDays(2)}});
    game.Start(PastTutorial());
    for (const GameFlag flag : {GameFlag::EventTutorialFinished, GameFlag::EventStoreUnlocked})
        game.Get<GameFlags>().Set(flag, FlagScope::Global);
    game.GoToLevel(2);
    for (const auto& [event, scene] : {std::pair{1, "Event1Level"}, std::pair{2, "Event2Level"}}) {
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<GameEventSystem>().GetEventWrapper(event) != nullptr; }, 10));
        game.Get<GameEventSystem>().GoToEventScene(event);
        ASSERT_TRUE(
            game.RunUntil([&] { return game.Get<LevelSystem>().GetSceneName() == scene && game.IsPlaying(); }, 30));
        game.Get<IBoostSystem>().PlayBoost(game.Get<IBoostSystem>().GetBoostById(Rush));
        game.Get<WindowsSystem>().CloseAllWindows();
        game.RunFor(2);
        ASSERT_TRUE(game.IsShown("Event1MainWindow/Top/Boosts/MainWindowBoost"));
        ASSERT_TRUE(game.IsShown("Event1MainWindow/Top/Contacts"));
        EXPECT_THAT(FindHudCrowding(), testing::IsEmpty()) << "in " << scene;
        BuildEveryRoom(game.Get<Container>());
        game.RunFor(2);
        EXPECT_THAT(FindHudCrowding(), testing::IsEmpty()) << "in " << scene << ", built";
        game.Tap("Event1MainWindow/Bottom/Leave");
        ASSERT_TRUE(
            game.RunUntil([&] { return game.Get<LevelSystem>().GetSceneName() != scene && game.IsPlaying(); }, 30));
    }
}

// While each live event's introduction shows the player its first stall, the camera keeps the stalls' bubbles clear of
// the tasks and the milestones above them.
TEST_F(Play, AnEventsIntroductionKeepsTheStallsBubblesClearOfItsBars) {
    world.Server.ScheduleEvents({{"harbour_festival", TimeSpan::FromMinutes(-10), TimeSpan::FromDays(2)},
                                 {"country_fair", TimeSpan::FromMinutes(-10), TimeSpan::FromDays(2)}});
    game.Start({.Tutorial = true, .UnlockFlags = true});
    game.GoToLevel(2);
    FollowTutorial(game);
    for (const auto& [event, scene] : {std::pair{1, "Event1Level"}, std::pair{2, "Event2Level"}}) {
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<GameEventSystem>().GetEventWrapper(event) != nullptr; }, 10));
        game.Get<GameEventSystem>().GoToEventScene(event);
        ASSERT_TRUE(
            game.RunUntil([&] { return game.Get<LevelSystem>().GetSceneName() == scene && game.IsPlaying(); }, 30));
        ASSERT_TRUE(game.RunUntil([&] { return IsTutorialRunning(game); }, 5)) << scene;
        std::set<std::string> faults;
        FollowTutorial(game, [&] {
            for (std::string& fault : FindHudCrowding())
                faults.insert(std::move(fault));
            return false;
        });
        EXPECT_THAT(faults, testing::IsEmpty()) << "in " << scene;
        game.Get<WindowsSystem>().CloseAllWindows();
        game.Tap("Event1MainWindow/Bottom/Leave");
        ASSERT_TRUE(
            game.RunUntil([&] { return game.Get<LevelSystem>().GetSceneName() != scene && game.IsPlaying(); }, 30));
    }
}

} // namespace
} // namespace tillside
