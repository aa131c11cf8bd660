/*
 * Takes a purchase from PostPayment through the confirmation window to the outcome callback,
 * against the test server. Pay posts one offer and gathers what the callback reports in outcomes,
 * Press taps a button of the window, and Completions counts the requests that settle a payment
 * already created. Pay and Press also run the game for a second, so that requests and window
 * changes are done before a test looks.
 */
#include "core/balance/rows/store_rows.h"
#include "online/platform/payment_system.h"
#include "online_play.h"
#include "screens/system/confirm_purchase_window.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Payment : public OnlinePlay {
protected:
    void Pay() {
        InAppsConfig offer;
        offer.Id = 12;
        // The percent sign gives way to the amount: 1.5 makes the name "1.5 gems" in the request.
        offer.ItemName = "% gems";
        offer.Amount = 1.5f;
        offer.PriceType = GameParamType::TavokiGold;
        offer.Price = 499;
        offer.ImageUrl = "https://cdn.example/offers/remote_offer.png";

        auto& payments = game.Get<IPaymentSystem>();
        payments.PostPayment(offer, {&payments, [this](bool paid) { outcomes.push_back(paid); }});
        game.RunFor(1);
    }
    void Press(std::string_view button) {
        game.Tap(fmt::format("ConfirmPurchaseWindow/{}", button));
        game.RunFor(1);
    }
    // Creating a payment posts to the path without a tail, so the wildcard leaves those requests
    // out.
    size_t Completions() const { return world.Server.GetRequests("POST /portal/payments/*").size(); }

    std::vector<bool> outcomes;
};

TEST_F(Payment, IsTakenOnceThePlayerConfirms) {
    game.Start(PastTutorial());
    Pay();
    EXPECT_THAT(world.Server.GetRequests("POST /portal/payments").at(0).Body,
                HasSubstr(R"("sku_id":"12","name":"1.5 gems","price":499)"));
    EXPECT_EQ(game.TextOf("ConfirmPurchaseWindow/ItemPrice"), "<sprite name=TavokiCoin> <alpha=#65>499");
    EXPECT_EQ(world.Server.GetRequests("GET /Purchases/remote_offer.png").size(), 1u);
    EXPECT_EQ(Completions(), 0u);

    Press("Confirm");
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(Completions(), 1u);
    EXPECT_FALSE(game.IsShown("ConfirmPurchaseWindow"));
}

TEST_F(Payment, ItsPictureIsFetchedOnceAndAfterThatOnlyConfirmed) {
    constexpr const char* Picture = "Purchases/remote_offer.png";
    game.Start(OverSockets());
    WriteFileAtomically(world.Storage.PathOf(Picture), ReadFile(game.Screenshot("RemoteOffer")));
    for (int launch = 0; launch < 2; ++launch) {
        game.Restart();
        Pay();
        game.WaitFor("ConfirmPurchaseWindow");
        const Image& image = game.Find("ConfirmPurchaseWindow").FindBelow<ImageWithPreloaderView>()->GetImage();
        EXPECT_TRUE(game.RunUntil([&] { return image.IsEnabled() && image.GetSprite(); }));
        Press("Cancel");
    }
    EXPECT_EQ(world.Server.GetRequests(fmt::format("GET /{}", Picture)).size(), 1u);
    const std::vector<HttpRequest> checks = world.Server.GetRequests(fmt::format("HEAD /{}", Picture));
    ASSERT_EQ(checks.size(), 1u);
    // Replays the recorded HEAD request: the picture is unchanged on the server, so the second
    // launch needs no GET.
    EXPECT_EQ(world.Server.Handle(checks[0]).Response.Status, HttpStatus::NotModified);
}

TEST_F(Payment, EveryOtherEndingIsOneRefusal) {
    // The 1 limits a fault to one request, which keeps it out of the endings that follow.
    const auto failing = [this](const char* route, Fault fault) { world.Server.Fail(route, fault, 1); };
    // The comma runs its left side first, so a fault is in place before Pay posts. The offline
    // ending stands last because it replaces the running game with one that has no server.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"cancelled", [&] { Pay(), Press("Cancel"); }},
        {"closed", [&] { Pay(), game.Get<WindowsSystem>().CloseAllWindows(); }},
        {"forced shut", [&] { Pay(), game.Get<WindowsSystem>().GetWindow<ConfirmPurchaseWindow>()->ForceClose(); }},
        {"not created", [&] { failing("POST /portal/payments", Fault::Status(500)), Pay(); }},
        {"unreadable", [&] { failing("POST /portal/payments", Fault::Garbage()), Pay(); }},
        {"not completed", [&] { failing("POST /portal/payments/*", Fault::Status(409)), Pay(), Press("Confirm"); }},
        {"window taken", [&] { Pay(), Pay(); }},
        {"offline", [&] { game.Start(Offline()), Pay(); }},
    };

    game.Start(PastTutorial());
    for (const auto& [name, ending] : endings) {
        outcomes.clear();
        ending();
        game.RunFor(1);
        // Exactly one value is accepted, so a callback that comes twice fails the case just as a
        // missing one does.
        EXPECT_THAT(outcomes, ElementsAre(false)) << name;
    }
    // Of the eight endings only "not completed" presses Confirm, and its request is recorded
    // although it fails.
    EXPECT_EQ(Completions(), 1u);
}

TEST_F(Payment, ALevelChangeTakesTheQuestionOffTheScreen) {
    game.Start(PastTutorial());
    Pay();
    game.GoToLevel(2);
    game.RunFor(1);
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_FALSE(game.IsShown("ConfirmPurchaseWindow"));
}

} // namespace
} // namespace tillside
