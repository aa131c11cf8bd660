#include "economy/boxes/store_box_storage_system.h"
#include "economy/currency/currency_system.h"
#include "store/boxes/box_info_window.h"
#include "store/purchases/in_app.h"
#include "support/play.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

class BoxPurchase : public Play {
protected:
    void SetUp() override {
        game.Start(PastTutorial());
        game.RunFor(1);
    }

    bool Open(InApp& offer) {
        const bool opened = game.Get<WindowsSystem>().OpenWindow<BoxInfoWindow>(&offer);
        game.RunFor(0.6f);
        return opened;
    }
    void Buy(std::string_view button) {
        game.Tap(button);
        game.WaitFor("BoxOpeningWindow");
        game.Get<WindowsSystem>().CloseAllWindows();
        game.WaitUntilGone("BoxOpeningWindow");
    }
    IStoreBoxStorageSystem& Stock() { return game.Get<IStoreBoxStorageSystem>(); }
    double Balance(GameParamType type) { return game.Get<ICurrencySystem>().GetCurrencyValue(type); }
    void GiveHard(double amount) {
        game.Get<ICurrencySystem>().AddHardCurrencyValue(amount, GetRewardPlace::None);
        game.RunFor(1);
    }

    InAppsConfig _freeRow{.Id = 1, .Update = true, .Type = GameParamType::Box1, .Timer = 3600};
    InAppsConfig _paidRow{.Id = 2, .Type = GameParamType::Box2, .PriceType = GameParamType::Hard, .Price = 500};
    InApp _free{_freeRow};
    InApp _paid{_paidRow};
};

TEST_F(BoxPurchase, TheFreeBoxIsUsedLastAndNeverSold) {
    Stock().Change(GameParamType::Box1, 3);
    Open(_free);
    EXPECT_EQ(game.TextOf("BoxInfoWindow/Stock"), "4");
    Buy("BoxInfoWindow/Buy");
    EXPECT_FALSE(_free.IsRunning());
    EXPECT_EQ(Stock().GetAllBoxesAmount(), 2);

    Open(_free);
    Buy("BoxInfoWindow/BuyMax");
    EXPECT_TRUE(_free.IsRunning());
    EXPECT_EQ(Stock().GetAllBoxesAmount(), 0);
    EXPECT_FALSE(Open(_free));
}

TEST_F(BoxPurchase, TenAreOpenedAtMostAndTheCardShowsWhatWasGiven) {
    Stock().Change(GameParamType::Box2, 25);
    const double tokens = Balance(GameParamType::Tokens);
    Open(_paid);
    game.Tap("BoxInfoWindow/BuyMax");
    game.WaitFor("BoxOpeningWindow");
    game.Tap("BoxOpeningWindow/Tap");
    game.WaitFor("BoxOpeningWindow/Skip");
    EXPECT_EQ(Stock().GetAllBoxesAmount(), 15);
    EXPECT_EQ(game.TextOf("PresentPoint"), "+" + std::to_string(ToInt(Balance(GameParamType::Tokens) - tokens)));
}

TEST_F(BoxPurchase, PressingTwiceWhileTheServerThinksBuysOnce) {
    GiveHard(12000);
    const double hard = Balance(GameParamType::Hard);
    Open(_paid);
    world.Server.Fail("GET /api/me/params/hard", Fault::Delay(1));
    game.Tap("BoxInfoWindow/BuyMax");
    game.Tap("BoxInfoWindow/BuyMax");
    game.WaitFor("BoxOpeningWindow");
    game.RunFor(3);
    EXPECT_EQ(Balance(GameParamType::Hard), hard - 5000);
}

TEST_F(BoxPurchase, WhatCannotBePaidGivesAToastAndNoBox) {
    Open(_paid);
    game.Tap("BoxInfoWindow/Buy");
    game.WaitFor("TextMessageUI");
    const std::string tooPoor = game.TextOf("TextMessageUI");
    game.WaitUntilGone("TextMessageUI");

    GiveHard(500);
    world.Server.Fail("POST /api/me/params", Fault::Status(500));
    game.Tap("BoxInfoWindow/Buy");
    game.WaitFor("TextMessageUI");
    EXPECT_NE(game.TextOf("TextMessageUI"), tooPoor);
    EXPECT_TRUE(game.IsShown("BoxInfoWindow"));
    EXPECT_FALSE(game.IsShown("BoxOpeningWindow"));
}

} // namespace
} // namespace tillside
