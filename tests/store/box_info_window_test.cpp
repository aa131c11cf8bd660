/*
 * Plays box purchases through the store's Boxes tab and checks what they take from the box stock,
 * the free box and the hard balance. The fixture starts each test with the store open, taps
 * through the info window and the opening show, and reads the stock straight from the storage
 * system. One test bypasses the windows and calls the purchase system with a table of cases. The
 * last two bring in a slow or failing server to check that a purchase is made once or not at all.
 */
#include "economy/boxes/store_box_storage_system.h"
#include "engine/base/numbers.h"
#include "store/boxes/box_purchase_system.h"
#include "store/purchases/in_app.h"
#include "store/purchases/in_app_system.h"
#include "support/screen_play.h"
#include "support/store.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

class BoxPurchase : public ScreenPlay {
protected:
    void SetUp() override {
        game.Start(PastTutorial());
        game.RunFor(1);
        OpenStore(game, "Boxes");
    }

    // Returns whether the info window appeared within 0.6 of the tap, so false also serves as the
    // answer for a box that can't be opened.
    bool Open(const std::string& box) {
        game.Tap("StoreWindow/" + box + "/Buy");
        game.RunFor(0.6f);
        return game.IsShown("BoxInfoWindow");
    }
    // Through the whole show, and back to the store.
    void Buy(std::string_view button) {
        game.Tap(button);
        // The order matters: one tap starts the show, Skip cuts it short and a second tap leaves
        // it. Each control is awaited before it is tapped, as it isn't there until the step before
        // has played.
        for (const char* next : {"BoxOpeningWindow/Tap", "BoxOpeningWindow/Skip", "BoxOpeningWindow/Tap"}) {
            game.WaitFor(next);
            game.Tap(next);
        }
        game.WaitUntilGone("BoxOpeningWindow");
    }
    // The free box is the in-app with id 1, and it counts as ready while its timer isn't running.
    // Opening it starts the timer.
    bool IsFreeBoxReady() { return !game.Get<IInAppSystem>().GetInAppById(1)->IsRunning(); }
    IStoreBoxStorageSystem& Stock() { return game.Get<IStoreBoxStorageSystem>(); }
};

TEST_F(BoxPurchase, TheFreeBoxIsUsedLastAndNeverSold) {
    Stock().Change(GameParamType::Box1, 3);
    Open("Box1");
    // Three boxes in stock plus the free one make 4. The storage itself doesn't count the free
    // one, which is why it holds 2 after one is opened.
    EXPECT_EQ(game.TextOf("BoxInfoWindow/Stock"), "4");
    Buy("BoxInfoWindow/Buy");
    EXPECT_TRUE(IsFreeBoxReady());
    EXPECT_EQ(Stock().GetAllBoxesAmount(), 2);

    Open("Box1");
    // Takes the two stored boxes and the free one together. With nothing left, the next tap on
    // Box1 brings up no window.
    Buy("BoxInfoWindow/BuyMax");
    EXPECT_FALSE(IsFreeBoxReady());
    EXPECT_EQ(Stock().GetAllBoxesAmount(), 0);
    EXPECT_FALSE(Open("Box1"));
}

TEST_F(BoxPurchase, OwnBoxesAreOpenedWhenThereAreEnoughAndOtherwiseAllAreBought) {
    auto& windows = game.Get<WindowsSystem>();
    // Closes again on every step until no window is open, since one call may not be enough while
    // windows are still leaving or following each other.
    const auto closeAll = [&] {
        ASSERT_TRUE(game.RunUntil([&] {
            windows.CloseAllWindows();
            return !windows.IsWindowOpened();
        }));
    };
    closeAll();
    auto& boxes = game.Get<BoxPurchaseSystem>();
    const auto offerOf = [&](GameParamType kind) {
        for (InApp* offer : game.Get<IInAppSystem>().GetInApps()) {
            if (offer->GetConfig().Type == kind && offer->GetConfig().PriceType == GameParamType::Hard)
                return offer;
        }
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<InApp*>(nullptr);
    };
    InApp& free = *game.Get<IInAppSystem>().GetInAppById(1);
    ASSERT_EQ(free.GetConfig().Type, GameParamType::Box1);
    InApp* sold = offerOf(GameParamType::Box2);
    ASSERT_NE(sold, nullptr);
    const double price = sold->GetConfig().Price;
    // With a price of zero the case that is too poor to pay could not fail, so the table would
    // prove nothing.
    ASSERT_GT(price, 0);

    // Stock and Hard are the amounts held before the call. Stock and money are never mixed: with 1
    // box held and 2 asked for, both are bought for 2 * price and the held one stays. The rows run
    // in order, because the fourth uses up the free box and the fifth needs it gone.
    const struct {
        const char* What;
        InApp* Offer;
        int Stock;
        double Hard;
        int Count;
        HardPayment Outcome;
        int StockAfter;
        double Spent;
    } cases[] = {
        {"from stock", sold, 2, 0, 2, HardPayment::Paid, 0, 0},
        {"too few in stock, so all bought", sold, 1, 2 * price, 2, HardPayment::Paid, 1, 2 * price},
        {"too few in stock, and too little to pay with", sold, 1, price, 2, HardPayment::NotEnough, 1, 0},
        {"the free one last", &free, 1, 0, 2, HardPayment::Paid, 0, 0},
        {"the free kind, never sold", &free, 0, 1000, 1, HardPayment::NotEnough, 0, 0},
    };
    for (const auto& [what, offer, stock, hard, count, outcome, stockAfter, spent] : cases) {
        const GameParamType kind = offer->GetConfig().Type;
        // Change and GiveHard add a difference, so subtracting the present amount sets an exact
        // one whatever the row before left behind.
        Stock().Change(kind, stock - Stock().GetAmountBoxByType(kind));
        GiveHard(hard - Balance(GameParamType::Hard));
        int taken = 0;
        Task<HardPayment> opening = boxes.Open(offer, count, {&game.Get<BoxPurchaseSystem>(), [&] { ++taken; }});
        ASSERT_TRUE(game.RunUntil([&] { return opening.IsDone(); })) << what;
        EXPECT_EQ(opening.GetResult(), outcome) << what;
        // The callback must run exactly once for a paid opening and not at all for a refused one.
        EXPECT_EQ(taken, outcome == HardPayment::Paid ? 1 : 0) << what;
        EXPECT_EQ(Stock().GetAmountBoxByType(kind), stockAfter) << what;
        EXPECT_EQ(hard - Balance(GameParamType::Hard), spent) << what;
        closeAll();
    }
    EXPECT_FALSE(IsFreeBoxReady());
}

TEST_F(BoxPurchase, TenAreOpenedAtMostAndTheCardShowsWhatWasGiven) {
    Stock().Change(GameParamType::Box2, 25);
    const double tokens = Balance(GameParamType::Tokens);
    Open("Box2");
    EXPECT_EQ(game.TextOf("BoxInfoWindow/BuyMax/Label"), "<alpha=#65><alpha=#65>Open x10");
    EXPECT_EQ(game.TextOf("BoxInfoWindow/BuyMax/Cost"), "10<sprite name=box2>");
    EXPECT_TRUE(LooksAffordable("BoxInfoWindow/BuyMax")) << "boxes in stock cost no gems";
    game.Tap("BoxInfoWindow/BuyMax");
    game.WaitFor("BoxOpeningWindow");
    game.Tap("BoxOpeningWindow/Tap");
    game.WaitFor("BoxOpeningWindow/Skip");
    // Ten of the 25 are gone while the show is still running, and the tokens are already in the
    // balance. That lets the first card be compared with the balance gained so far.
    EXPECT_EQ(Stock().GetAllBoxesAmount(), 15);
    EXPECT_EQ(game.TextOf("PresentPoint"), "+" + std::to_string(ToInt(Balance(GameParamType::Tokens) - tokens)));
}

TEST_F(BoxPurchase, PressingTwiceWhileTheServerThinksBuysOnce) {
    GiveHard(2000);
    const double hard = Balance(GameParamType::Hard);
    Open("Box2");
    // The delayed balance request keeps the first purchase pending when the second tap arrives.
    // The 2000 given would cover two purchases, so a second one would show as 1200 spent instead
    // of 600.
    world.Server.Fail("GET /api/me/params/hard", Fault::Delay(1));
    game.Tap("BoxInfoWindow/BuyMax");
    game.Tap("BoxInfoWindow/BuyMax");
    game.WaitFor("BoxOpeningWindow");
    game.RunFor(3);
    EXPECT_EQ(Balance(GameParamType::Hard), hard - 600);
}

TEST_F(BoxPurchase, WhatCannotBePaidGivesAToastAndNoBox) {
    Open("Box2");
    EXPECT_FALSE(LooksAffordable("BoxInfoWindow/Buy"));
    game.Tap("BoxInfoWindow/Buy");
    game.WaitFor("TextMessageUI");
    const std::string tooPoor = game.TextOf("TextMessageUI");
    // The first toast must be gone before the next tap, or the wait below would find it and read
    // the old text.
    game.WaitUntilGone("TextMessageUI");

    GiveHard(500);
    // There is enough to pay now, so the failure comes from the server, and its message must
    // differ from the one for being too poor.
    world.Server.Fail("POST /api/me/params", Fault::Status(500));
    game.Tap("BoxInfoWindow/Buy");
    game.WaitFor("TextMessageUI");
    EXPECT_NE(game.TextOf("TextMessageUI"), tooPoor);
    EXPECT_TRUE(game.IsShown("BoxInfoWindow"));
    EXPECT_FALSE(game.IsShown("BoxOpeningWindow"));
}

} // namespace
} // namespace tillside
