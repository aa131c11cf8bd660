/*
 * Plays the economy in the real shop, with its rooms, characters and windows, and checks that
 * purchases, equipment, offline pay and moves survive kills and restarts. Helpers in the fixture
 * tap through the windows and set Soft to the exact price first, so that a balance of 0 proves the
 * charge. Most expected values are measured in the running game before the event under test, which
 * makes the order of measuring and changing matter.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/level_system.h"
#include "core/state/game_param_factory.h"
#include "core/tools/find.h"
#include "economy/boosts/boost_system.h"
#include "economy/formulas/math.h"
#include "economy/income/level_offline_system.h"
#include "economy/inventory/inventory_system.h"
#include "economy/rewards/reward_system.h"
#include "engine/skeleton/skeleton.h"
#include "online/saves/save_system.h"
#include "world/characters/views/character_view.h"
#include "world/items/characters_management_system.h"
#include "world/shop.h"

namespace tillside {
namespace {

// The economy with the real rooms, people and windows.
class ShopEconomy : public Shop {
protected:
    const BalanceConfig& Table() const { return game.Get<GameBalanceConfigs>().DefaultBalance(); }
    ICurrencySystem& Currencies() const { return game.Get<ICurrencySystem>(); }
    double Income() const { return Currencies().Income()->GetValue(); }

    void Go(std::string_view path) {
        game.Tap(path);
        // Gives the tapped window time to respond before the next path is looked up.
        game.RunFor(0.8f);
    }
    // Buys the location's first upgrade of a type in the window.
    ProfitUpgradesConfig BuyFirst(UpgradesConfigType type) {
        const std::vector<const ProfitUpgradesConfig*> forSale = game.Get<IProfitUpgradesSystem>().GetUpgrades();
        // The type has to be on sale in the current location. The row is copied, so callers can
        // use it after a restart.
        const ProfitUpgradesConfig row = **FindBy(forSale, &ProfitUpgradesConfig::Type, type);
        // Replaces the whole balance with the exact price, so whatever Soft a test had before is
        // gone after this call.
        Currencies().Soft()->SetValue(row.Price);
        Go("MainWindow/Upgrades");
        Go(fmt::format("ProfitUpgradesWindow/Upgrade{}/Buy", row.Id));
        EXPECT_EQ(Soft(), 0);
        CloseWindows();
        game.RunFor(1);
        return row;
    }
    void TapToMoveOn() {
        Currencies().Soft()->SetValue(Table().LevelConfigs[1].SoftToProceed);
        Go("MainWindow/Map");
        // A plain Tap, not Go: the game does not run on afterwards, so the caller can stop the
        // move at the step it wants.
        game.Tap("ConfirmChangeLocationWindow/Go");
    }
    void ComeBackAfter(TimeSpan time, Launch launch) {
        game.Close();
        world.Clock.Advance(time);
        game.Start(std::move(launch));
        game.WaitFor("ReturnToGameWindow");
    }
    // Uses the income of this moment, so a running boost raises the result. The seconds are
    // narrowed to float before the product, which can decide the last digits in the exact
    // comparisons below.
    double PayForTheLongestAbsence() const {
        const double paidSeconds = game.Get<ILevelOfflineSystem>().GetMaxOfflineTime() * Table().OfflineIncomeReduceK;
        return std::nearbyint(Income() * static_cast<float>(paidSeconds));
    }
};

TEST_F(ShopEconomy, AVisitorAWorkerAndABoostEachShowAndSurviveAKill) {
    game.Start(PastTutorial());
    RaiseRoom(Lemonade, 1);
    // Income per second, so a boost shows whether it raises the income or shortens the cycle. Room
    // and maths are looked up on every call, which keeps it usable after a restart.
    const auto lemonade = [this] {
        const ItemData& item = *Room(Lemonade).GetItemData();
        return game.Get<IMath>().IncomeOf(item) / game.Get<IMath>().CycleTimeOf(item);
    };
    const double unboosted = lemonade();

    // The 1 is the visitor that comes without any upgrade.
    const int visitors = 1 + BuyFirst(UpgradesConfigType::AddCustomer).Count;
    BuyFirst(UpgradesConfigType::ItemBoost);
    EXPECT_GT(lemonade(), unboosted);
    const int cardId = BuyFirst(UpgradesConfigType::HireWorker).Param1;
    const CharacterSkin worker = game.Get<ICharacterCardFactory>().GetById(cardId)->GetConfig().Skin;
    // Measured after the hiring, so an effect of the worker on the room is included.
    const double boosted = lemonade();

    // The kill at the end of the first round sets up the second, which repeats the same checks on
    // the loaded game.
    for (const char* when : {"as bought", "after the kill"}) {
        SCOPED_TRACE(when);
        // Visitors come and go, so the highest count within 15 seconds is compared and not the
        // count at one moment.
        int most = 0;
        for (int second = 0; second < 15; ++second) {
            game.RunFor(1);
            most = std::max(most, game.Get<CharactersManagementSystem>().GetCustomersCount());
        }
        EXPECT_EQ(most, visitors);
        EXPECT_NE(Character(worker), nullptr);
        EXPECT_EQ(lemonade(), boosted);
        game.KillAndRestart();
    }
}

TEST_F(ShopEconomy, APieceOfEquipmentIsWornInTheShopRaisesTheIncomeAndMovesOn) {
    // Runs the game for a second first so that the figure can change, and finds the figure anew
    // each time because a restart or a move replaces it.
    const auto hat = [this] {
        game.RunFor(1);
        const Node& figure = Character(CharacterSkin::Character0)->GetNode();
        return std::string(figure.FindBelow<Skeleton>(Search::ActiveOnly)->GetAttachment("head"));
    };
    game.Start(PastTutorial());
    RaiseRoom(Lemonade, 20);
    const double bare = Income();
    const InventoryItemConfig piece = *FindBy(Table().InventoryItems, &InventoryItemConfig::SkeletonName, "head_4");
    game.Get<IInventorySystem>().AddItem(piece.Id);
    // If the figure wore this piece already, the checks after equipping it would prove nothing.
    ASSERT_NE(hat(), piece.SkeletonName);

    Go("MainWindow/Outfit");
    Go("InventoryWindow/Items/0_0");
    Go("ItemInfoWindow/Equip");
    EXPECT_EQ(hat(), piece.SkeletonName);
    const double dressed = Income();
    EXPECT_GT(dressed, bare);

    game.Restart();
    EXPECT_EQ(hat(), piece.SkeletonName);
    EXPECT_EQ(Income(), dressed);
    // The income depends on the rooms, which start over in the new location, so only the look is
    // compared here.
    game.GoToLevel(2);
    EXPECT_EQ(hat(), piece.SkeletonName);
}

TEST_F(ShopEconomy, OfflinePayIsCappedKnowsNoSpentBoostAndWaitsUntilItIsTaken) {
    constexpr int HalfHourBoost = 21;
    for (const Launch& launch : {PastTutorial(), Offline()}) {
        game.Start(launch);
        RaiseRoom(Lemonade, 20);
        // Measured before the boost is claimed. The next check makes sure the boost would have
        // raised it, so an equal payment later shows that the spent boost was left out.
        const double pay = PayForTheLongestAbsence();
        game.Get<IRewardSystem>().ClaimReward({GameParamType::Boost, 0, HalfHourBoost}, GetRewardPlace::Store);
        ASSERT_GT(PayForTheLongestAbsence(), pay);
        Currencies().Soft()->SetValue(0);

        ComeBackAfter(TimeSpan::FromDays(2), launch);
        EXPECT_FALSE(game.Get<IBoostSystem>().GetBoostById(HalfHourBoost)->IsActive());
        // The offer is left untaken through a kill and then a normal restart. It has to come back
        // both times without growing.
        game.KillAndRestart();
        game.WaitFor("ReturnToGameWindow");
        game.Restart();
        game.WaitFor("ReturnToGameWindow");
        Go("ReturnToGameWindow/Continue");
        EXPECT_EQ(Soft(), pay);

        // Once taken, the offer must neither show again nor pay again.
        game.Restart();
        game.RunFor(1);
        EXPECT_FALSE(game.IsShown("ReturnToGameWindow"));
        EXPECT_EQ(Soft(), pay);
    }
}

TEST_F(ShopEconomy, AServerClockBehindTheSaveIsNoTimeAway) {
    game.Start(PastTutorial());
    RaiseRoom(Lemonade, 20);
    game.Close();
    // Sets the server back by 23 hours and 58 minutes, 86280 seconds, so the save seems to lie in
    // the future. The absence has to be read as 0, not as a negative or huge time.
    world.Server.MoveClock(TimeSpan::FromSeconds(-(23 * 3600 + 58 * 60)));
    game.Start(PastTutorial());
    EXPECT_EQ(game.Get<ILevelOfflineSystem>().GetOfflineTime(), 0);
    game.RunFor(2);
    EXPECT_FALSE(game.IsShown("ReturnToGameWindow"));
    // Checks the stored amount as well as the window, since pay could be kept without being shown.
    EXPECT_EQ(game.Get<GameParamFactory>().GetParamValue(GameParamOwnerType::LevelOffline, GameParamType::Soft), 0);
}

TEST_F(ShopEconomy, ADoublingThatWasPaidForSurvivesAKill) {
    game.Start(PastTutorial());
    RaiseRoom(Lemonade, 20);
    Currencies().Soft()->SetValue(0);
    // Exactly the price of one doubling. The half second after it lets the server's answer arrive
    // before the game closes.
    Currencies().AddHardCurrencyValue(Table().ReturnWindowHardPrice, GetRewardPlace::None);
    game.RunFor(0.5f);
    ComeBackAfter(TimeSpan::FromDays(2), PastTutorial());
    Go("ReturnToGameWindow/Double");

    game.KillAndRestart();
    // Soft was 0 before the absence and no boost ran, so the balance has to be exactly twice the
    // single pay.
    EXPECT_EQ(Soft(), 2 * PayForTheLongestAbsence());
}

// Online the upload after the move is lost; offline the game is killed just before that save.
TEST_F(ShopEconomy, AMoveThatIsCutShortIsFinishedAtTheNextStart) {
    for (const Launch& launch : {PastTutorial(), Offline()}) {
        SCOPED_TRACE(launch.Server ? "online" : "offline");
        game.Start(launch);
        // The first round ends in level 2, so the second has to go back to level 1 before it can
        // make the same move.
        game.GoToLevel(1);
        const double startingSoft = Soft();
        RaiseRoom(Lemonade, 5);
        const int boostId = BuyFirst(UpgradesConfigType::ItemBoost).Param1;
        const double tokens = Currencies().Tokens()->GetValue();

        bool isLeft = false;
        auto& saves = game.Get<ISaveSystem>();
        // Marks the step in which the move asks for its upload, so that RunUntil stops right
        // there.
        saves.OnSaveToCloud.Add(&saves, [&] { isLeft = true; });
        TapToMoveOn();
        ASSERT_TRUE(game.RunUntil([&] { return isLeft; }));
        if (launch.Server) {
            // Online, the save gets one more step and then its upload is answered with an error
            // until the new level plays. The faults are cleared before the restart, which has to
            // finish the move with a working server.
            game.Step();
            world.Server.Fail("POST /api/snapshot", Fault::Status(500));
            game.RunUntilPlaying();
            world.Server.ClearFaults();
        }
        game.KillAndRestart();

        EXPECT_EQ(game.Get<LevelSystem>().GetLevelId(), 2);
        // The new location begins with its starting money. What was left of the price for moving
        // must not come along.
        EXPECT_EQ(Soft(), startingSoft);
        EXPECT_EQ(game.Get<IItemsFactory>().GetItemsLevelSum(), 0);
        EXPECT_EQ(game.Get<IBoostSystem>().GetBoostById(boostId)->GetCounter(), 0);
        EXPECT_GT(Currencies().Tokens()->GetValue(), tokens) << "the gift for moving";
    }
}

} // namespace
} // namespace tillside
