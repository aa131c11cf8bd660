// The festival's own level, entered from the main level by the event window: its own stalls, wallet and rules, its
// own save, and the way back.
#include "core/balance/save_keys.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/state/item_data.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_slot_data.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/income/level_offline_system.h"
#include "economy/ports/level_rooms.h"
#include "engine/data/json.h"
#include "engine/skeleton/skeleton.h"
#include "events/festival.h"
#include "events/framework/event_milestone_progress_system.h"
#include "events/framework/game_event_system.h"
#include "events/level/event1_services.h"
#include "online/saves/packed_save.h"
#include "store/purchases/in_app.h"
#include "store/purchases/in_app_system.h"
#include "support/play.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"
#include "world/characters/logic/character_logic_system.h"
#include "world/characters/spawning/characters_factory.h"
#include "world/items/item_caps.h"
#include "world/items/item_purchase_system.h"

#include <set>

namespace tillside {
namespace {

using enum GameParamType;
using testing::StartsWith;

using festival::Action;
using festival::Button;
using festival::Leave;
const std::string& FestivalName = festival::Name;

// A test calls Schedule, starts the game, goes to level 2 and then enters, since the festival's
// button is looked for in the main level. The helpers ask game.Get at each call and so answer for
// the level being played: Coins() is the main purse before Enter() and the festival's after it.
class EventLevel : public Play {
protected:
    // Begun ten minutes ago.
    void Schedule(TimeSpan length = TimeSpan::FromDays(2)) {
        // The length counts from the start ten minutes ago, so a length of 15 minutes leaves five
        // to play.
        world.Server.ScheduleEvents({{FestivalName, TimeSpan::FromMinutes(-10), length}});
    }

    // From the HUD's button and the event window's way in.
    void Enter() {
        game.WaitFor(Button);
        game.RunFor(1.5f);
        game.Tap(Button);
        game.WaitFor(Action);
        game.Tap(Action);
        // Both halves are needed: the scene's name tells which level it is, and IsPlaying that the
        // level is running and not still loading.
        ASSERT_TRUE(game.RunUntil([&] { return IsInTheFestival() && game.IsPlaying(); }, 30));
        game.WaitFor(Leave);
    }

    void GoBack() {
        // Windows are closed before the tap so that none covers the button, and again after the
        // arrival, when the main level may offer its offline income.
        game.Get<WindowsSystem>().CloseAllWindows();
        game.Tap(Leave);
        ASSERT_TRUE(game.RunUntil([&] { return !IsInTheFestival() && game.IsPlaying(); }, 30));
        game.Get<WindowsSystem>().CloseAllWindows();
    }
    // As the festival's introduction leaves it.
    void PastIntroduction() {
        for (const GameFlag flag : {GameFlag::EventTutorialFinished, GameFlag::EventStoreUnlocked})
            game.Get<GameFlags>().Set(flag, FlagScope::Global);
    }
    void CloseStarterPack() {
        game.WaitFor("StarterPackWindow");
        game.Tap("StarterPackWindow/Close");
        game.WaitUntilGone("StarterPackWindow");
    }
    // Where the starter pack is offered at every entry while its sale runs.
    void EnterPastIntroduction() {
        PastIntroduction();
        // The pack is waited for, not just closed if present, so a test that comes through here
        // also fails when the offer is missing.
        Enter();
        CloseStarterPack();
    }

    bool IsInTheFestival() const { return game.Get<LevelSystem>().GetSceneName() == "Event1Level"; }
    bool Has(GameFlag flag) const { return game.Get<GameFlags>().Has(flag); }
    const CharacterSlotData& Slot(int id) const { return *game.Get<IWorkerSlotsSystem>().GetSlotDataById(id); }
    // The factory gives null for a skin that nobody in the level wears.
    bool IsAtWork(CharacterSkin skin) const { return game.Get<CharactersFactory>().GetBySkin(skin) != nullptr; }
    double Coins() const { return game.Get<ICurrencySystem>().GetCurrencyValue(Soft); }
    ItemData& Stall(int id) const { return *game.Get<IItemsFactory>().GetItemData(id); }
};

TEST_F(EventLevel, TheFestivalRunsTheEventsOwnServicesOnItsOwnTablesAndKeys) {
    Schedule();
    game.Start(PastTutorial());
    game.GoToLevel(2);
    const double mainCoins = Coins();
    Enter();

    // The interfaces are the same in both levels; the casts show that the festival's own classes
    // stand behind them.
    EXPECT_NE(dynamic_cast<Event1CurrencySystem*>(&game.Get<ICurrencySystem>()), nullptr);
    EXPECT_NE(dynamic_cast<Event1MathSystem*>(&game.Get<IMath>()), nullptr);
    EXPECT_EQ(game.Get<SaveKeys>().Items, "EVENT1_ITEMS");
    std::vector<int> stalls;
    for (const ItemData* stall : game.Get<IItemsFactory>().GetItemsData())
        stalls.push_back(stall->GetId());
    // The order counts too: ElementsAre wants exactly these ids in this sequence, so a main-level
    // stall among them would fail.
    EXPECT_THAT(stalls, testing::ElementsAre(1001, 1002, 1003, 1004)) << "the festival's rows, and only those";
    EXPECT_EQ(Coins(), 10) << "the festival's own purse";

    // The first stall is paid from the starting coins, and its visitors pay in the festival's coins, which are points.
    game.Tap("WaffleBubble");
    game.WaitFor("ItemUnlockWindow");
    // The unlock costs all of the 10 starting coins, so whatever is in the purse later was paid by
    // visitors.
    game.Tap("ItemUnlockWindow/Unlock");
    game.WaitUntilGone("ItemUnlockWindow");
    EXPECT_EQ(Stall(1001).GetLevel(), 1);
    EXPECT_EQ(Coins(), 0);
    // The new stall's station is unpacked by a tap before its visitors are waited for; owning the
    // stall at level 1 is not the last step.
    game.Tap("Waffle/Station1/Unpack");
    GameEventWrapper& festival = *game.Get<GameEventSystem>().GetEventWrapper(1);
    EXPECT_TRUE(game.RunUntil([&] { return festival.MilestoneId() == 1; }, 240)) << "the first milestone is passed";
    EXPECT_GT(Coins(), 0);

    // The HUD's panel follows the festival's own rush.
    constexpr std::string_view Rush = "Event1MainWindow/Top/Boosts/MainWindowBoost";
    EXPECT_FALSE(game.IsShown(Rush));
    game.Get<IBoostSystem>().PlayBoost(game.Get<IBoostSystem>().GetBoostById(21));
    game.RunFor(0.5f);
    EXPECT_TRUE(game.IsShown(Rush));

    game.Tap("Event1MainWindow/Bottom/Leaderboard");
    game.WaitFor("Event1LeaderboardsWindow");
    game.Get<WindowsSystem>().CloseAllWindows();
    game.WaitUntilGone("Event1LeaderboardsWindow");

    game.Tap(Leave);
    ASSERT_TRUE(game.RunUntil([&] { return !IsInTheFestival() && game.IsPlaying(); }, 30));
    // Compared with the amount noted before entering, so nothing earned or spent at the festival
    // may have reached this purse.
    EXPECT_EQ(Coins(), mainCoins) << "the main game's purse is as it was left";
    EXPECT_EQ(game.Get<LevelSystem>().GetLevelId(), 2);

    // Coming back finds the stall built.
    game.Get<WindowsSystem>().CloseAllWindows();
    Enter();
    EXPECT_EQ(Stall(1001).GetLevel(), 1);
}

// Builds the first stall and serves until the first milestone is passed.
void BuildAndServeToTheFirstMilestone(GameDriver& game) {
    game.Tap("WaffleBubble");
    game.WaitFor("ItemUnlockWindow");
    game.Tap("ItemUnlockWindow/Unlock");
    game.WaitUntilGone("ItemUnlockWindow");
    game.Tap("Waffle/Station1/Unpack");
    GameEventWrapper& festival = *game.Get<GameEventSystem>().GetEventWrapper(1);
    ASSERT_TRUE(game.RunUntil([&] { return festival.MilestoneId() == 1; }, 240));
}

TEST_F(EventLevel, TheEndInsideClosesEveryWindowAndLeavesOnlyTheWayOut) {
    Schedule(TimeSpan::FromMinutes(15));
    game.Start(PastTutorial());
    game.GoToLevel(2);
    Enter();
    game.Tap("Event1MainWindow/Bottom/Leaderboard");
    game.WaitFor("Event1LeaderboardsWindow");

    // Five minutes were left of the fifteen, so six take the festival past its end while the
    // leaderboard is open.
    festival::PassTime(game, world, TimeSpan::FromMinutes(6));
    game.WaitFor(Action);
    EXPECT_FALSE(game.IsShown("Event1LeaderboardsWindow"));
    EXPECT_THAT(game.TextOf(Action), testing::HasSubstr("Back to the promenade"));
    EXPECT_FALSE(game.IsShown("EventWindow/Window/Timer"));

    // Coins earned after the end are no longer sent.
    world.Server.ClearRequests();
    game.Get<ICurrencySystem>().AddCurrency(Soft, 500, GetRewardPlace::Cheats);
    game.RunFor(5);
    EXPECT_THAT(world.Server.GetRequests("PATCH /api/events/harbour_festival/rooms/points"), testing::IsEmpty());

    game.Tap("EventWindow/Close");
    ASSERT_TRUE(game.RunUntil([&] { return !IsInTheFestival() && game.IsPlaying(); }, 30)) << "closing leaves too";
    EXPECT_EQ(game.Get<LevelSystem>().GetLevelId(), 2);
}

TEST_F(EventLevel, KilledInsideTheFestivalComesBackToItsStallsAndMilestones) {
    Schedule();
    game.Start(PastTutorial());
    game.GoToLevel(2);
    Enter();
    BuildAndServeToTheFirstMilestone(game);
    // Past the festival's next upload, which comes every half minute.
    game.RunFor(35);

    // Whatever was not uploaded before the kill may be lost, so the checks after it rest on the
    // upload waited for above.
    game.KillAndRestart();
    game.Get<WindowsSystem>().CloseAllWindows();
    Enter();
    EXPECT_EQ(Stall(1001).GetLevel(), 1);
    EXPECT_EQ(game.Get<GameEventSystem>().GetEventWrapper(1)->MilestoneId(), 1);
    // Progress is kept apart from the milestone's id: the id alone could come back right with the
    // coins since then lost.
    EXPECT_GT(game.Get<EventMilestoneProgressSystem>().MilestoneProgress(), 0)
        << "the coins towards the next milestone, as of the last upload";

    // Without its save the festival is not entered afresh.
    game.Tap(Leave);
    ASSERT_TRUE(game.RunUntil([&] { return !IsInTheFestival() && game.IsPlaying(); }, 30));
    game.Get<WindowsSystem>().CloseAllWindows();
    // One failed answer to the request for the festival's save. Entering has to stop at the retry
    // window; going on without the save would start the stalls from nothing.
    world.Server.Fail("GET /api/snapshot/event/harbour_festival", Fault::Status(500), 1);
    // The steps of Enter() are written out here because Enter() asserts the arrival, which must
    // not happen this time.
    game.WaitFor(Button);
    game.RunFor(1.5f);
    game.Tap(Button);
    game.WaitFor(Action);
    game.Tap(Action);
    game.WaitFor("RetryConnectionWindow", 30);
    EXPECT_FALSE(IsInTheFestival() && game.IsPlaying());
}

// Once its introduction is over, the festival's visitors come in its costume, its store opens, and the pack that it
// sells once is offered while the main game's sale has never run.
TEST_F(EventLevel, PastItsIntroductionTheFestivalHasItsCostumeItsStoreAndItsStarterPack) {
    Schedule();
    game.Start(PastTutorial());
    game.GoToLevel(2);
    // The flags are raised before the way in, so that the festival finds them when it starts up.
    PastIntroduction();
    Enter();
    CloseStarterPack();
    EXPECT_TRUE(Has(GameFlag::StarterPackSaleStarted));
    EXPECT_TRUE(Has(GameFlag::StarterPackSaleActivated));
    EXPECT_TRUE(game.Get<IInAppSystem>().GetInAppById(EventStarterId)->IsRunning());

    const auto& logic = game.Get<CharacterLogicSystem>();
    // Several characters are needed, since the check for different costumes below means nothing
    // with one.
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<CharactersFactory>().GetCharacters().size() >= 3; }, 30));
    game.RunFor(1);
    std::set<std::string> costumes;
    for (const CharacterView* character : game.Get<CharactersFactory>().GetCharacters()) {
        // Characters that belong to the surroundings are no visitors, and the costume rule does
        // not apply to them.
        if (logic.GetBehavior(*character, CharacterBehaviourType::EnvironmentCharacter))
            continue;
        // Looks for the skeleton that is switched on, because the skin of an inactive one would
        // not be what the player sees.
        const std::string& skin = character->GetNode().FindBelow<Skeleton>(Search::ActiveOnly)->GetSkin();
        EXPECT_THAT(skin, StartsWith("cat1_")) << EnumName(character->GetCurrentCharacterSkin());
        // The set keeps distinct names, so a size above 1 means that not everybody wears the same
        // version.
        costumes.insert(skin);
    }
    EXPECT_GT(costumes.size(), 1u) << "each in a version of their own";

    game.Tap("Event1MainWindow/Bottom/Store");
    game.WaitFor("Event1StoreWindow/Box1");
    EXPECT_FALSE(game.IsShown("Event1StoreWindow/Box1/Info")) << "the free box of the festival tells no odds";
}

TEST_F(EventLevel, TheFreeBoxAndAStoredOneBringTheFestivalsTokensAndCardsAndTheBadgesFollow) {
    Schedule();
    game.Start(PastTutorial());
    game.GoToLevel(2);
    PastIntroduction();
    Enter();
    CloseStarterPack();
    // Puts one box into the store's storage, which together with the box that is free to open
    // makes the 2 on the badge.
    game.Get<IRewardSystem>().ClaimRewards({{GameParamType::Box1, 0, 1}}, GetRewardPlace::Task);
    game.RunFor(1);
    constexpr std::string_view StoreBadge = "Event1MainWindow/Bottom/Store/Badge";
    EXPECT_EQ(game.TextOf(StoreBadge), "2") << "the stored box and the free one";
    const double tokens = game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Tokens);

    game.Tap("Event1MainWindow/Bottom/Store");
    // Two rounds for the two boxes. Both have to be opened before the badge can go, since it
    // counts the stored and the free one together.
    for (int opened = 0; opened < 2; ++opened)
        festival::OpenTheFirstBox(game);
    EXPECT_GE(game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Tokens), tokens + 20);
    int copies = 0;
    for (const auto& card : game.Get<ICharacterCardFactory>().GetCards())
        copies += card->GetAmount();
    EXPECT_GE(copies, 2) << "a card in each box";
    EXPECT_EQ(game.Get<IStoreBoxStorageSystem>().GetAllBoxesAmount(), 0);
    EXPECT_TRUE(game.Get<IInAppSystem>().GetInAppById(1)->IsRunning()) << "the free box waits for its countdown";
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(1);
    // With nothing left to open the badge is hidden and does not show a 0.
    EXPECT_FALSE(game.IsShown(StoreBadge));
}

TEST_F(EventLevel, TheStoreSellsTheRushWhichThePanelShowsUntilItRunsOut) {
    Schedule();
    game.Start(PastTutorial());
    game.GoToLevel(2);
    EnterPastIntroduction();
    auto& currencies = game.Get<ICurrencySystem>();
    currencies.AddHardCurrencyValue(20, GetRewardPlace::Cheats);
    game.RunFor(0.2f);
    constexpr std::string_view Entry = "Event1MainWindow/Top/Boosts/MainWindowBoost";
    EXPECT_FALSE(game.IsShown(Entry));
    const IMath& math = game.Get<IMath>();
    // Asks the math anew at each call, with the same level and value, so a change in the result
    // comes from the boosts running at that moment.
    const auto takings = [&] { return math.GetValue(ItemIncome, 10, 100, 1001); };
    const double usual = takings();

    game.Tap("Event1MainWindow/Bottom/Store");
    game.WaitFor("Event1StoreWindow/Navigation/Boosts");
    game.Tap("Event1StoreWindow/Navigation/Boosts");
    game.RunFor(0.5f);
    EXPECT_EQ(game.TextOf("Event1StoreWindow/Rush/State"), "Not running");
    game.Tap("Event1StoreWindow/Rush/Buy");
    game.RunFor(0.5f);
    EXPECT_EQ(currencies.GetCurrencyValue(Hard), 5);
    // Income is rounded down to whole coins, so twice the usual amount can be off by a little; one
    // percent allows for it.
    EXPECT_NEAR(takings(), usual * 2, usual / 100) << "double takings";
    EXPECT_FALSE(game.IsShown("Event1StoreWindow/Rush/Buy")) << "not sold again while it runs";
    EXPECT_EQ(game.TextOf("Event1StoreWindow/Rush/State"), game.TextOf(std::string(Entry) + "/Time"))
        << "the card and the panel count down the same five minutes";

    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(2.5f);
    ASSERT_TRUE(game.IsShown(Entry));
    // About three seconds have gone since the purchase. The prefix accepts 04m 50s to 04m 59s, so
    // the check does not hang on the exact frame.
    EXPECT_THAT(game.TextOf(std::string(Entry) + "/Time"), testing::StartsWith("04m 5")) << "counting down";
    game.Get<IBoostSystem>().Advance(300);
    game.RunFor(0.1f);
    EXPECT_FALSE(game.IsShown(Entry));
    // Exact this time: once the rush has run out, the same inputs have to give the same income as
    // before it.
    EXPECT_EQ(takings(), usual);
}

// The main level is away while the player is at the festival: it offers what it earned in that time, and no more.
TEST_F(EventLevel, TheMainLevelOffersOnTheWayBackWhatItEarnedDuringTheVisitOnly) {
    Schedule();
    game.Start(PastTutorial());
    game.GoToLevel(2);
    // The first round is a short visit, which offers nothing, and the second a visit of five
    // minutes. Both run in one game, so the second also shows that the time of the first is not
    // counted again.
    for (const double minutes : {0.0, 5.0}) {
        SCOPED_TRACE(minutes);
        Enter();
        game.Get<WindowsSystem>().CloseAllWindows();
        game.RunFor(5);
        festival::PassTime(game, world, TimeSpan::FromMinutes(minutes));
        game.Get<WindowsSystem>().CloseAllWindows();
        game.Tap(Leave);
        ASSERT_TRUE(game.RunUntil([&] { return !IsInTheFestival() && game.IsPlaying(); }, 30));
        game.RunFor(2);
        const float away = game.Get<ILevelOfflineSystem>().GetOfflineTime();
        // The five seconds played inside are the lower bound. For the long visit the time has to
        // lie between 305 and 330 seconds, and for the short one between 5 and 30.
        EXPECT_GT(away, minutes * 60 + 5);
        EXPECT_LT(away, minutes * 60 + 30) << "counted from the save made on the way in";
        EXPECT_EQ(game.IsShown("ReturnToGameWindow"), minutes > 0) << "offered past a minute and a half away";
        // An income window left open would stand in the way of the next round's entry.
        game.Get<WindowsSystem>().CloseAllWindows();
        game.RunFor(1);
    }
}

TEST_F(EventLevel, AHiredWorkerTakesASlotAndIsNeitherLostNorHiredAgainAfterARestart) {
    Schedule();
    game.Start(PastTutorial());
    game.GoToLevel(2);
    EnterPastIntroduction();
    // Pays for the hire, which the festival's starting coins would not have to cover.
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, 1000, GetRewardPlace::None);
    game.Tap("Event1MainWindow/Bottom/Upgrades");
    constexpr std::string_view Hire = "ProfitUpgradesWindow/Upgrade1106/Buy";
    game.WaitFor(Hire);
    game.Tap(Hire);
    game.RunFor(2);
    const CharacterCard& card = *game.Get<ICharacterCardFactory>().GetById(2);
    EXPECT_EQ(card.GetLevel(), 1);
    EXPECT_EQ(card.GetAmount(), 1);
    EXPECT_EQ(Slot(1).GetState(), CharacterSlotState::Busy);
    // The slot stores the card's id, here 2, and the worker in the level is found by the card's
    // skin; the two are checked separately.
    EXPECT_EQ(Slot(1).GetCharacterId(), 2);
    // The hire fills the open slot and does not unlock the next.
    EXPECT_EQ(Slot(2).GetState(), CharacterSlotState::Blocked);
    EXPECT_TRUE(IsAtWork(CharacterSkin::Character2));

    game.Restart();
    game.Get<WindowsSystem>().CloseAllWindows();
    EnterPastIntroduction();
    EXPECT_TRUE(game.Get<IProfitUpgradesSystem>().IsUpgradeBought(1106));
    // Restoring a bought hire must not run its reward again, which would make this 2. The card is
    // asked for anew, since the reference above was taken before the restart.
    EXPECT_EQ(game.Get<ICharacterCardFactory>().GetById(2)->GetAmount(), 1);
    EXPECT_EQ(Slot(1).GetCharacterId(), 2);
    EXPECT_TRUE(IsAtWork(CharacterSkin::Character2));
}

TEST_F(EventLevel, AStallStopsAtItsLastStarAndTheTimeAwayRunsDownBoostsAndOffers) {
    Schedule();
    game.Start(PastTutorial());
    game.GoToLevel(2);
    EnterPastIntroduction();
    ItemData& waffles = Stall(1001);
    // Upgrades through the factory directly, without paying, up to one level below the cap, so
    // that the next single upgrade shows where the cap begins.
    while (waffles.GetLevel() < 24)
        game.Get<IItemsFactory>().Upgrade(waffles);
    auto& caps = game.Get<ICalculateItemsCapSystem>();
    EXPECT_FALSE(caps.ItemIsCapLevel(waffles));
    game.Get<IItemsFactory>().Upgrade(waffles);
    EXPECT_TRUE(caps.ItemIsCapLevel(waffles)) << "the last of its star rows";

    auto& boosts = game.Get<IBoostSystem>();
    auto& rush = *boosts.GetBoostById(21);
    // Playing a running boost lengthens it: three times 300 seconds make 900.
    for (int play = 0; play < 3; ++play)
        boosts.PlayBoost(&rush);
    ASSERT_FLOAT_EQ(rush.GetLeftDuration(), 900);
    InApp& freeBox = *game.Get<IInAppSystem>().GetInAppById(1);
    // Starts the free box's countdown, so that the time away has something to run down.
    freeBox.Change();
    const float boxWait = freeBox.GetTime();
    // The wait has to be longer than the ten minutes away, or the subtraction below would go under
    // zero.
    ASSERT_GT(boxWait, 600);

    game.StayAway(TimeSpan::FromMinutes(10));
    game.WaitFor("ReturnToGameWindow");
    EXPECT_THAT(game.TextOf("ReturnToGameWindow/Income"), StartsWith(SpriteTag("event1soft"))) << "in its own coins";
    // 900 - 600 = 300, with two seconds allowed for the frames run meanwhile. The boost and the
    // box are read through the references taken before, so StayAway has to keep the level loaded.
    EXPECT_NEAR(rush.GetLeftDuration(), 300, 2);
    // The counter tells how often the boost was played, and time passing does not lower it.
    EXPECT_EQ(rush.GetCounter(), 3);
    EXPECT_NEAR(freeBox.GetTime(), boxWait - 600, 2);
}

// The workers of a save from before the slots are seated once; after that the slots are the player's.
TEST_F(EventLevel, OldWorkerRecordsAreHandedToTheSlotsOnce) {
    Schedule();
    game.Start(PastTutorial());
    game.GoToLevel(2);
    EnterPastIntroduction();
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, 1000, GetRewardPlace::None);
    // Bought through the service and not the window: the second upgrade in the list is the one
    // that brings card 2, as the next line makes sure.
    ASSERT_TRUE(game.Get<IProfitUpgradesSystem>().Buy(*game.Get<IProfitUpgradesSystem>().GetUpgrades()[1]));
    ASSERT_EQ(Slot(1).GetCharacterId(), 2);
    GoBack();

    // The festival's copy on the server, as an older version of the game left it.
    const std::string upload = "POST /api/snapshot/event/" + FestivalName;
    const auto lastUpload = [&] {
        // Takes the newest upload and unpacks its body. At least one has to exist, so it is called
        // after GoBack(), when the festival has been left and saved.
        return *Unpack(FromJson<PackedSaveSaveData>(world.Server.GetRequests(upload).back().Body));
    };
    PackedSaveData old = lastUpload();
    old.SystemsData["SPAWN_CHARACTERS"] = R"({"WorkerSkins":[10]})"; // Character3
    // The last real upload is sent once more with a changed body, so the server takes it by its
    // normal route and keeps it as the newest copy. The next entry reads that copy.
    HttpRequest seeded = world.Server.GetRequests(upload).back();
    seeded.Body = ToJson(Pack(old));
    ASSERT_EQ(world.Server.Handle(seeded).Response.Status, 200);

    game.Restart();
    game.Get<WindowsSystem>().CloseAllWindows();
    EnterPastIntroduction();
    // The save also had card 2 in this slot, so seeing 3 shows that the old record was really read
    // and given the place.
    EXPECT_EQ(Slot(1).GetCharacterId(), 3) << "the old record's worker";
    // The player's change after the hand-over. If the old record were read a second time, it would
    // put card 3 back here.
    game.Get<IWorkerSlotsSystem>().TrySetWorker(*game.Get<ICharacterCardFactory>().GetById(2), 1);
    GoBack();
    const PackedSaveData uploaded = lastUpload();
    // The old keys are still in the save but empty, which is what keeps the hand-over from
    // happening again at the next entry.
    EXPECT_EQ(*uploaded.SystemsData.Find("SPAWN_CHARACTERS"), "");
    EXPECT_EQ(*uploaded.SystemsData.Find("WORKERS_SPAWN"), "");

    EnterPastIntroduction();
    EXPECT_EQ(Slot(1).GetCharacterId(), 2) << "as the player left it";
}

} // namespace
} // namespace tillside
