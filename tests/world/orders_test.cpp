/*
 * Checks what visitors order and how one product, the special, is chosen, paid for, timed and
 * cancelled, both through its window and on the system itself. Rooms are built first, because a
 * product can be ordered or chosen only once its level offers it. Running game time then lets
 * visitors order and lets the special's time pass. The last test gives a child container tables of
 * its own.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/loading/level_system.h"
#include "core/state/game_progress.h"
#include "engine/base/numbers.h"
#include "world/items/items_factory.h"
#include "world/items/product_order_system.h"
#include "world/shop.h"

#include <map>

namespace tillside {

// Needed only as a name for OpenWindow, so a declaration is enough. It stands outside the unnamed
// namespace, where it would be a different type.
class TargetingProductWindow;

namespace {

class Orders : public Shop {
protected:
    static constexpr int IceCream = 3;

    ProductOrderSystem& System() const { return game.Get<ProductOrderSystem>(); }
    double Hard() const { return game.Get<ICurrencySystem>().Hard()->GetValue(); }
    // Zero stands for no special, so no product may have that id.
    int Target() const {
        const ItemConfig* target = System().GetTargetingProductConfig();
        return target ? target->ItemId : 0;
    }

    // Unlocks the room through its data and not through the purchase system, so no money has to be
    // set.
    void Build(int itemId) {
        Room(itemId).GetItemData()->Unlock();
        RaiseRoom(itemId, 1);
    }
    void OpenProducts() {
        OpenManagement();
        game.Tap("TargetingProductWindow/ProductsTab");
    }
};

TEST_F(Orders, TheySpreadEvenlyOverTheBuiltRooms) {
    game.Start(Offline());
    Build(Lemonade);
    Build(IceCream);
    BuyAll(UpgradesConfigType::AddCustomer);
    // Nothing is unpacked, so every order stays.
    game.RunFor(20);

    std::map<int, int> orders;
    for (const ICustomerBehaviour* visitor : Visitors())
        ++orders[visitor->GetOrderData()->ProductId];
    // Three orders over two rooms can at best be 2 and 1, hence the difference of 1 below. A
    // product that nobody ordered counts as 0, since the map adds it on access.
    EXPECT_EQ(orders[Lemonade] + orders[IceCream], 3);
    EXPECT_EQ(std::abs(orders[Lemonade] - orders[IceCream]), 1);
}

TEST_F(Orders, TheirWindowHoldsTheScreenThoughItWaitsForTheServer) {
    game.Start(PastTutorial());
    auto& windows = game.Get<WindowsSystem>();
    windows.OpenWindow<TargetingProductWindow>();
    // Closed in the same moment as it was opened, the window must not turn up later, which the two
    // seconds would show.
    windows.CloseAllWindows();
    game.RunFor(2);
    EXPECT_FALSE(game.IsShown("TargetingProductWindow"));
    EXPECT_FALSE(windows.IsWindowOpened());

    OpenProducts();
    EXPECT_TRUE(windows.IsWindowOpened());
    windows.CloseAllWindows();
    game.WaitUntilGone("TargetingProductWindow");
}

TEST_F(Orders, TheirSizeGrowsWithThePerkUpToItsLastLevelAndIsKept) {
    game.Start(Offline());
    EXPECT_EQ(System().GetMaxOrdersCount(), 1);
    // Ten purchases are more than the perk has levels, so the surplus ones must change nothing. A
    // level of 4 would give 5 orders.
    for (int bought = 0; bought < 10; ++bought)
        System().UpgradeOrdersCounterLevel();
    const int level = System().GetOrdersCountLevel();
    EXPECT_LT(level, 10);
    game.GoToLevel(2);
    EXPECT_EQ(System().GetMaxOrdersCount(), level + 1);
}

TEST_F(Orders, TheFirstSpecialIsFreeAndTheNextCostsUntilTheCooldownEnds) {
    game.Start(Offline());
    // A copy, because it is still read after the restart below.
    const BalanceConfig balance = game.Get<GameBalanceConfigs>().DefaultBalance();
    // Exactly one price, so that the paid choice leaves 0 and a further one can't be afforded.
    game.Get<ICurrencySystem>().Hard()->SetValue(balance.TargetingOrderHardPrice);
    Build(Lemonade);
    OpenProducts();
    EXPECT_FALSE(game.IsShown("TargetingProductWindow/Product2"));
    CloseWindows();
    Build(IceCream);
    OpenProducts();

    game.Tap("TargetingProductWindow/Product2/Select");
    // While a special is chosen, another can't replace it, and the wallet stays as it was.
    game.Tap("TargetingProductWindow/Product1/Select");
    EXPECT_EQ(Target(), IceCream);
    EXPECT_EQ(Hard(), balance.TargetingOrderHardPrice);

    // Cancelling ends the special but not the cooldown of the free choice, so the button now shows
    // the price.
    game.Tap("TargetingProductWindow/Cancel");
    EXPECT_EQ(Target(), 0);
    EXPECT_FALSE(game.IsShown("TargetingProductWindow/Timer"));
    EXPECT_EQ(game.TextOf("TargetingProductWindow/Product1/Select"),
              fmt::format("<sprite name=hard> <alpha=#65>{}", balance.TargetingOrderHardPrice));
    game.Tap("TargetingProductWindow/Product1/Select");
    EXPECT_EQ(Target(), Lemonade);
    EXPECT_EQ(Hard(), 0);

    game.KillAndRestart();
    EXPECT_EQ(Target(), Lemonade);
    OpenProducts();
    // The special's time runs out before the cooldown does, and the wallet is empty by now.
    game.RunFor(static_cast<float>(balance.TargetingOrderTimer));
    EXPECT_EQ(Target(), 0);
    EXPECT_FALSE(game.IsShown("TargetingProductWindow/Cancel"));
    game.Tap("TargetingProductWindow/Product1/Select");
    EXPECT_EQ(Target(), 0) << "it is neither free nor affordable";
}

TEST_F(Orders, ASpecialIsChosenWhileNoneIsFreeOnceTheCooldownHasEndedAndElseForItsPrice) {
    game.Start(Offline());
    Build(Lemonade);
    Build(IceCream);
    // In whole hard currency.
    const double price = ToInt(System().GetTargetChoicePrice());
    ASSERT_GT(price, 0);
    ASSERT_TRUE(System().IsTargetChoiceFree());

    const struct {
        const char* What;
        bool CancelFirst;
        int Product;
        double Hard;
        bool Chosen;
        double HardAfter;
    } cases[] = {
        {"a product that the level lacks", false, 99, 0, false, 0},
        {"free", false, IceCream, 0, true, 0},
        {"while another is chosen", false, Lemonade, price, false, price},
        {"short of the price", true, Lemonade, price - 1, false, price - 1},
        {"for the price", false, Lemonade, price, true, 0},
    };
    // The rows build on each other. The second takes the free choice, the third is refused because
    // that one still holds, and the fourth cancels it but is one short. The fifth finds no special
    // and pays.
    for (const auto& [what, cancelFirst, product, hard, chosen, hardAfter] : cases) {
        if (cancelFirst)
            System().CancelTargetingProduct();
        game.Get<ICurrencySystem>().Hard()->SetValue(hard);
        // A refused choice must leave the special as it was, whichever that is.
        const int before = Target();
        Task<bool> choice = System().ChooseTarget(product);
        // The result may be read only from a finished task, and offline it is finished at once.
        ASSERT_TRUE(choice.IsDone()) << what;
        EXPECT_EQ(choice.GetResult(), chosen) << what;
        EXPECT_EQ(Target(), chosen ? product : before) << what;
        EXPECT_EQ(Hard(), hardAfter) << what;
    }
    EXPECT_FALSE(System().IsTargetChoiceFree()) << "the cooldown runs from the free choice";
}

TEST_F(Orders, TheSpecialIsOrderedMoreOften) {
    game.Start(Offline());
    OpenEverything(25);
    std::map<int, int> productOfVisitor;
    for (int second = 0; second < 400; ++second) {
        // Started again every second, so the special never runs out during the 400 seconds.
        System().StartProductTargetingProgress(IceCream);
        game.RunFor(1);
        for (const ICustomerBehaviour* visitor : Visitors()) {
            // Keyed by character, so a visitor who stays for many seconds counts once, with the
            // last product seen.
            if (visitor->GetOrderData())
                productOfVisitor[visitor->GetCharacter().GetId()] = visitor->GetOrderData()->ProductId;
        }
    }
    const auto specials = std::ranges::count(productOfVisitor, IceCream, &std::pair<const int, int>::second);
    // Multiplied before it is divided, as 6 / 10 alone would be 0 in whole numbers: of 50 visitors
    // more than 30 must want the special.
    EXPECT_GT(specials, std::ssize(productOfVisitor) * 6 / 10);
}

TEST_F(Orders, ALevelWithTablesOfItsOwnOrdersAndTimesItsOwnProducts) {
    game.Start(Offline());
    // A copy, so the running game keeps its own rows. Only the first is kept and renamed, which
    // leaves 77 as the sole product to order.
    LevelTables tables = EditBalance();
    tables.Items.resize(1);
    tables.Items.front().ItemId = 77;
    tables.Items.front().CycleTime = 13;

    Container scope(&game.Get<Container>(), game.Get<LevelSystem>().GetSceneRoot());
    scope.BindInstance(tables);
    auto& items = scope.Bind<BaseItemsFactory>();
    auto& orders = scope.Bind<ProductOrderSystem>();
    scope.Build();
    items.InitGameLogic();
    orders.InitGameLogic();

    EXPECT_EQ(orders.GenerateOrderData(Visitors().front())->ProductId, 77);
    EXPECT_EQ(orders.GetItemTime(77), 13);
}

} // namespace
} // namespace tillside
