// The festival's leaderboard window: a short answer filled up with newcomers, the player's row pinned with its prize,
// and an answer that fails or comes late.
#include "events/framework/game_event_system.h"
#include "events/ui/event1_leaderboards_window.h"
#include "events/ui/event_reward_views.h"
#include "online/server/server_system.h"
#include "support/play.h"
#include "ui/lists/dynamic_scroll_rect.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

namespace tillside {

// Opens the leaderboard window over prepared answers of the rooms route and checks the rows of its
// list, the player's pinned row and the cover shown while it waits. SetUp joins a running
// festival, fetches it and then adds the window to the main level, so a test only has to set its
// answer before it calls Open. Room builds such an answer, and Rows reads the list's data. This
// type is declared outside the unnamed namespace because it must be the game's own window, which
// is closed by its type alone.
class WaitingWindow;

namespace {

const std::string FestivalName = "harbour_festival";
constexpr std::string_view Rooms = "GET /api/events/harbour_festival/rooms";
constexpr std::string_view Pinned = "Event1LeaderboardsWindow/Window/Player";

// `count` rivals best first, with the player "Me" at `own` (0 for none of them).
std::string Room(int count, int own) {
    std::string rows;
    for (int place = 1; place <= count; ++place) {
        const std::string name = place == own ? "Me" : fmt::format("Rival{}", place);
        // Points fall by one with the place, from 999 for the first to 976 for the 24th, so no two
        // rows are equal.
        rows += fmt::format("{}{{\"name\":\"{}\",\"points\":{}}}", place > 1 ? "," : "", name, 1000 - place);
    }
    // Place 4 gives 996, the same as in the player's row, by which the row can be found. Without a
    // place the player has 3 points, which no row of these tests has.
    const int ownPoints = own > 0 ? 1000 - own : 3;
    return fmt::format(R"({{"data":[{}],"me":{{"name":"Me","points":{}}},"limit":50,"page":1,"total":{}}})", rows,
                       ownPoints, count);
}

class LeaderboardWindow : public Play {
protected:
    // A festival under way and joined, with the leaderboard window that its level holds added to the main game's.
    void SetUp() override {
        world.Server.ScheduleEvents({{FestivalName, TimeSpan::FromMinutes(-60), TimeSpan::FromDays(7)}});
        game.Start(PastTutorial());
        game.GoToLevel(2);
        game.Get<ServerSystem>().JoinToEvent(FestivalName);
        Task<> fetch = game.Get<GameEventSystem>().GetEventsDataFromServerAsync();
        // The event has to be known before the window opens, since the window asks for that
        // event's room.
        ASSERT_TRUE(game.RunUntil([&] { return fetch.IsDone(); }));
        Node& node = game.Find("MainLevelUI").Instantiate("Event1LeaderboardsWindow");
        window = node.Get<Event1LeaderboardsWindow>();
        // Registered first and initialised second, as InitWindows prepares the windows that the
        // system already has.
        game.Get<WindowsSystem>().AddWindow(*window);
        game.Get<WindowsSystem>().InitWindows();
    }

    void Open() { game.Get<WindowsSystem>().OpenWindow<Event1LeaderboardsWindow>(); }
    const ScrollContent::Entries& Rows() {
        // The data behind the list, which also holds the rows that are not scrolled into view.
        return game.Find<DynamicScrollRect>("Event1LeaderboardsWindow/Window/List").GetScrollContent().GetDatum();
    }
    static const LeaderboardItemData& Row(const std::unique_ptr<ScrollItemData>& entry) {
        // An entry of another type throws here, so the test fails instead of reading a wrong row.
        return dynamic_cast<const LeaderboardItemData&>(*entry);
    }
    int PinnedPrizes() {
        // Prize items that the place does not use are inactive and do not count.
        return static_cast<int>(game.Find(Pinned).FindAllBelow<LeaderboardRewardItem>(Search::ActiveOnly).size());
    }

    // Owned by its node in the level; the fixture only points to it.
    Event1LeaderboardsWindow* window = nullptr;
};

TEST_F(LeaderboardWindow, AShortAnswerIsFilledUpWithNewcomersAfterTheLastPlace) {
    // Set before the window opens, because opening sends the request.
    world.Server.Fail(std::string(Rooms), Fault::Answer(Room(7, 4)));
    Open();
    game.WaitFor(Pinned);
    // Seven rows from the server and thirteen newcomers make up twenty.
    ASSERT_EQ(Rows().size(), 20u);
    for (size_t index = 0; index < Rows().size(); ++index) {
        const LeaderboardItemData& row = Row(Rows()[index]);
        EXPECT_EQ(row.Position, static_cast<int>(index) + 1);
        // The first seven are the server's own, with points and names of their own.
        if (index < 7)
            continue;
        EXPECT_EQ(row.Points, 0);
        ASSERT_TRUE(row.Nickname.starts_with("Player_")) << row.Nickname;
        // "Player_" has seven characters, so the number begins at index 7; stoi throws if none
        // follows.
        const int number = std::stoi(row.Nickname.substr(7));
        EXPECT_TRUE(number >= 0 && number <= 99998) << row.Nickname;
    }
    EXPECT_EQ(game.TextOf(std::string(Pinned) + "/Position"), "4");
    EXPECT_EQ(game.TextOf(std::string(Pinned) + "/Nickname"), "Me");
    EXPECT_EQ(PinnedPrizes(), 2) << "the fourth place earns gems and a box";
    EXPECT_FALSE(game.IsShown("WaitingWindow"));
}

TEST_F(LeaderboardWindow, AFullAnswerIsShownAsItCameAndAPlayerOutsideItEarnsNothing) {
    world.Server.Fail(std::string(Rooms), Fault::Answer(Room(24, 0)));
    Open();
    game.WaitFor(Pinned);
    // Twenty is the least the list shows, not the most: 24 rows stay 24.
    ASSERT_EQ(Rows().size(), 24u) << "nothing added and nothing cut";
    EXPECT_EQ(Row(Rows().back()).Nickname, "Rival24");
    // Position 0 stands for a player who is not among the rows.
    EXPECT_EQ(game.TextOf(std::string(Pinned) + "/Position"), "0");
    EXPECT_EQ(PinnedPrizes(), 0) << "no place, no prize, not the first place's";
}

TEST_F(LeaderboardWindow, AnEmptyAnswerStartsTheNewcomersAtTheFirstPlace) {
    world.Server.Fail(std::string(Rooms), Fault::Answer(Room(0, 0)));
    Open();
    game.WaitFor(Pinned);
    ASSERT_EQ(Rows().size(), 20u);
    EXPECT_EQ(Row(Rows().front()).Position, 1);
}

TEST_F(LeaderboardWindow, AFailedReadClosesTheWindowAndItsCover) {
    world.Server.Fail(std::string(Rooms), Fault::Status(500));
    Open();
    game.RunFor(2);
    EXPECT_FALSE(game.IsShown("Event1LeaderboardsWindow"));
    EXPECT_FALSE(game.IsShown("WaitingWindow"));
}

TEST_F(LeaderboardWindow, AnAnswerAfterTheWindowClosedChangesNothing) {
    world.Server.Fail(std::string(Rooms), Fault::Delay(3));
    Open();
    // One second into a delay of three: the request is still out, which the cover confirms.
    game.RunFor(1);
    EXPECT_TRUE(game.IsShown("WaitingWindow"));
    game.Get<WindowsSystem>().CloseWindow(window);
    game.Get<WindowsSystem>().CloseWindow<WaitingWindow>();
    // Runs to about five seconds after the opening, well past the late answer, so that it has had
    // its chance to change something.
    game.RunFor(4);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(game.IsShown(Pinned));
}

} // namespace
} // namespace tillside
