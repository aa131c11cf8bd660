// The second template's level, the country fair: its own installer, rows, tasks, cash effect and save, beside the
// festival of the first template, neither holding anything of the other.
#include "core/balance/save_keys.h"
#include "core/state/game_flags.h"
#include "core/state/item_data.h"
#include "economy/cards/character_slot_data.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/level_rooms.h"
#include "engine/data/json.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "events/festival_play.h"
#include "events/framework/game_event_system.h"
#include "events/level/event2_services.h"
#include "events/ui/event1_leaderboards_window.h"
#include "events/ui/event1_task_list_window.h"
#include "online/saves/packed_save.h"
#include "phone/contacts/contacts_window.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/level_tasks.h"
#include "ui/windows/windows_system.h"
#include "world/characters/spawning/characters_factory.h"
#include "world/items/item_purchase_system.h"

#include <gmock/gmock.h>

#include <set>

namespace tillside {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The texts that a window shows, as the player reads them.
std::vector<std::string> TextsIn(std::string_view window) {
    // Gathers only texts that are active, enabled and not empty, so wording left in a hidden part
    // of the window doesn't count.
    std::vector<std::string> texts;
    for (const Text* text : Player::Find(window).FindAllBelow<Text>(Search::ActiveOnly)) {
        if (text->IsEnabled() && !text->GetText().empty())
            texts.push_back(text->GetText());
    }
    return texts;
}

// Leaves off the first letter to match the word with a capital or without. It asks for at least
// one such text, so its negation means that none has it.
const auto SpeaksOfTheFestival = Contains(HasSubstr("estival"));

constexpr int Festival = 1;
constexpr int Fair = 2;

// The festival and the fair run side by side.
class SecondEvent : public FestivalPlay {
protected:
    // The fair is scheduled before the game starts. It began ten minutes ago and lasts two days,
    // so it is already running and doesn't end during a test.
    void SetUp() override {
        FestivalPlay::SetUp();
        world.Server.ScheduleEvents({{"country_fair", TimeSpan::FromMinutes(-10), TimeSpan::FromDays(2)}});
        game.Start(PastTutorial());
        game.GoToLevel(2);
    }

    void Enter(int eventId, std::string_view scene) {
        // The event may not be known yet when the game has just started, so this waits up to 10
        // seconds for it before going to its scene. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<GameEventSystem>().GetEventWrapper(eventId) != nullptr; }, 10));
        game.Get<GameEventSystem>().GoToEventScene(eventId);
        WaitUntilPlayingIn(scene);
    }

    // Builds the first stall, unpacks its station and waits for its first takings.
    void EarnAtTheFirstStall(int stallId, const std::string& room) {
        IItemsFactory& stalls = game.Get<IItemsFactory>();
        // The stall is unlocked through the system and not by a tap, and the second that follows
        // gives its station time to appear before it is unpacked.
        ASSERT_TRUE(game.Get<ItemPurchaseSystem>().Unlock(*stalls.GetItemData(stallId)));
        game.RunFor(1);
        game.Tap(room + "/Station1/Unpack");
        ICurrencySystem& wallet = game.Get<ICurrencySystem>();
        // Noted after the stall is bought and unpacked, so that their cost can't hide the first
        // takings.
        const double coins = wallet.GetCurrencyValue(GameParamType::Soft);
        ASSERT_TRUE(game.RunUntil([&] { return wallet.GetCurrencyValue(GameParamType::Soft) > coins; }, 120));
    }

    // The keys of the records in the event's last upload.
    std::vector<std::string> UploadedKeys(std::string_view eventName) const {
        const std::vector<HttpRequest> uploads =
            world.Server.GetRequests(fmt::format("POST /api/snapshot/event/{}", eventName));
        std::vector<std::string> keys;
        // Without an upload the list is empty, and a check that some key is absent would pass on
        // it. For that reason the test also asks for keys that must be there.
        if (uploads.empty())
            return keys;
        // If the save can't be unpacked, value() throws and the test fails, where an empty list
        // might have slipped through.
        const std::optional<PackedSaveData> save = Unpack(FromJson<PackedSaveSaveData>(uploads.back().Body));
        for (const auto& [key, json] : save.value().SystemsData)
            keys.push_back(key);
        return keys;
    }
};

TEST_F(SecondEvent, TheFairRunsOnItsOwnRowsAndKeysAndItsSaveHoldsNothingOfTheFestival) {
    Enter(Festival, "Event1Level");
    EarnAtTheFirstStall(1001, "Waffle");
    Leave();

    Enter(Fair, "Event2Level");
    EXPECT_EQ(game.Get<SaveKeys>().Items, "EVENT2_ITEMS");
    // The systems are fetched by their interfaces, so the casts are what tells that the fair's own
    // classes stand behind them.
    EXPECT_NE(dynamic_cast<Event2CurrencySystem*>(&game.Get<ICurrencySystem>()), nullptr);
    EXPECT_NE(dynamic_cast<Event2TaskSystem*>(&game.Get<ITaskSystem>()), nullptr);
    EXPECT_NE(game.Get<WindowsSystem>().GetWindow<Event2TaskListWindow>(), nullptr);
    std::vector<int> stalls;
    for (const ItemData* stall : game.Get<IItemsFactory>().GetItemsData())
        stalls.push_back(stall->GetId());
    // The list must match exactly and in order, so a single festival row such as 1001 would fail
    // it.
    EXPECT_THAT(stalls, ElementsAre(2001, 2002, 2003, 2004));
    // The festival's stall has just earned coins; a purse of 10 shows that none of them came
    // along.
    EXPECT_EQ(game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft), 10) << "its own purse";
    std::vector<int> tasks;
    for (const GameTask* task : game.Get<ITaskSystem>().GetTasks())
        tasks.push_back(task->GetId());
    EXPECT_THAT(tasks, ElementsAre(1, 2, 3));
    // The ids 1 to 3 don't tell whose tasks these are, but the first one's parameter is a stall of
    // the fair.
    EXPECT_EQ(game.Get<ITaskSystem>().GetTasks().front()->GetParam1(), 2001) << "the fair's own task rows";

    // Takings at stall 2001 are also what completes that first task.
    EarnAtTheFirstStall(2001, "Pretzel");
    EXPECT_TRUE(game.Get<ITaskSystem>().GetTasks().front()->IsCompleted());
    EXPECT_NE(Player::TryFind("Event2CashFxs"), nullptr) << "its takings fly in its own effect";
    // The fair shares the main window named for the first event, yet its button has to open the
    // fair's own leaderboard.
    game.Tap("Event1MainWindow/Bottom/Leaderboard");
    game.WaitFor("Event2LeaderboardsWindow");
    game.Get<WindowsSystem>().CloseAllWindows();
    game.WaitUntilGone("Event2LeaderboardsWindow");
    Leave();

    // Read only after both events have been left. EVENT_TASKS has no number in its key, so the
    // prefixes can't tell the two events' tasks apart.
    const std::vector<std::string> fair = UploadedKeys("country_fair");
    EXPECT_THAT(fair, AllOf(Contains("EVENT2_ITEMS"), Contains("EVENT_TASKS"), Not(Contains(StartsWith("EVENT1_")))));
    EXPECT_THAT(UploadedKeys("harbour_festival"),
                AllOf(Contains("EVENT1_ITEMS"), Not(Contains(StartsWith("EVENT2_")))));

    Enter(Festival, "Event1Level");
    // The level is 1 from the purchase in the first visit, and the whole visit to the fair lies
    // between.
    EXPECT_EQ(game.Get<IItemsFactory>().GetItemData(1001)->GetLevel(), 1) << "the festival is as it was left";
}

TEST_F(SecondEvent, PastItsIntroductionTheFairHasItsOwnTitleStoreAndHandsInItsCostume) {
    // Set before the scene is entered, so that it opens past the introduction. The starter pack
    // then comes up unasked and has to be closed before anything behind it is tapped.
    for (const GameFlag flag : {GameFlag::EventTutorialFinished, GameFlag::EventStoreUnlocked})
        game.Get<GameFlags>().Set(flag, FlagScope::Global);
    Enter(Fair, "Event2Level");
    game.WaitFor("StarterPackWindow");
    game.Tap("StarterPackWindow/Close");
    game.WaitUntilGone("StarterPackWindow");
    EXPECT_EQ(game.TextOf("Event2TaskListWindow/Milestones/Progress"), "Fair coins: 0/150");

    // The fair's purse starts at 10, so the hire is paid for from these coins.
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, 1000, GetRewardPlace::None);
    game.Tap("Event1MainWindow/Bottom/Upgrades");
    constexpr std::string_view Hire = "ProfitUpgradesWindow/Upgrade2106/Buy";
    game.WaitFor(Hire);
    game.Tap(Hire);
    game.RunFor(2);
    EXPECT_EQ(game.Get<ICharacterCardFactory>().GetById(4)->GetLevel(), 1);
    EXPECT_EQ(game.Get<IWorkerSlotsSystem>().GetSlotDataById(1)->GetCharacterId(), 4);
    const CharacterView* hand = game.Get<CharactersFactory>().GetBySkin(CharacterSkin::Character4);
    ASSERT_NE(hand, nullptr);
    // Looks at the active skeleton alone, since that is the one the player sees.
    EXPECT_EQ(hand->GetNode().FindBelow<Skeleton>(Search::ActiveOnly)->GetSkin(), "farm_4")
        << "the fair's costume over a face of her own";
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(1);

    game.Tap("Event1MainWindow/Top/Contacts");
    game.WaitFor("Event2ContactsWindow");
    // A set sorts the ids and drops repeats, so the check doesn't depend on how the tiles are laid
    // out.
    std::set<int> listed;
    for (const CharacterCardUI* tile : game.Find("Event2ContactsWindow").FindAllBelow<CharacterCardUI>()) {
        // Tiles that aren't active are passed over, as the player doesn't see them.
        if (tile->GetNode().IsActive())
            listed.insert(tile->GetTargetCardId());
    }
    EXPECT_THAT(listed, ElementsAre(4, 6, 7, 9)) << "its own crew and manager";
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(1);

    // Taken before the box is opened, because only the gain counts; the check sets a lower bound
    // of ten and lets the box give more.
    const double tokens = game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Tokens);
    game.Tap("Event1MainWindow/Bottom/Store");
    festival::OpenTheFirstBox(game);
    EXPECT_GE(game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Tokens), tokens + 10) << "its free box";
}

TEST_F(SecondEvent, TheFairsWindowsSpeakOfTheFairWhileTheFestivalRunsBesideIt) {
    for (const GameFlag flag : {GameFlag::EventTutorialFinished, GameFlag::EventStoreUnlocked})
        game.Get<GameFlags>().Set(flag, FlagScope::Global);
    Enter(Fair, "Event2Level");
    game.WaitFor("StarterPackWindow");
    game.RunFor(1);
    // The title is checked first, which also shows that the window has text before the next line
    // asks what is absent from it.
    EXPECT_EQ(game.TextOf("StarterPackWindow/Title"), "Fair pack");
    EXPECT_THAT(TextsIn("StarterPackWindow"), Not(SpeaksOfTheFestival));
    game.Tap("StarterPackWindow/Close");
    game.WaitUntilGone("StarterPackWindow");

    game.Tap("Event1MainWindow/Bottom/Store");
    game.WaitFor("Event1StoreWindow");
    game.Tap("Event1StoreWindow/Navigation/Boosts");
    game.RunFor(1);
    // The boost's name proves that the right page is open; without it, a page with no texts would
    // pass the second half.
    EXPECT_THAT(TextsIn("Event1StoreWindow"), AllOf(Contains("Fair rush"), Not(SpeaksOfTheFestival)));
    game.Get<WindowsSystem>().CloseAllWindows();
    game.WaitUntilGone("Event1StoreWindow");

    // Its milestones open its own window, not the festival's that runs as well.
    game.Tap("Event2TaskListWindow/Milestones");
    game.WaitFor("EventWindow");
    game.RunFor(1.5f);
    EXPECT_THAT(TextsIn("EventWindow"), Contains("Country Fair"));
    EXPECT_EQ(game.TextOf("EventWindow/Window/Message"), "Earn fair coins to reach every reward!");
    // The festival is running too, so a text taken from the wrong event would show up here.
    EXPECT_THAT(TextsIn("EventWindow"), Not(SpeaksOfTheFestival));
}

} // namespace
} // namespace tillside
