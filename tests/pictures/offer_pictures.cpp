/*
 * Photographs the temporary offer, an offer pack, the starter pack and the chain of offers.
 * Whatever the server has to hold is arranged before Start, and each window is gone before the
 * next is opened.
 */
#include "pictures/pictures.h"
#include "store/ports/store_windows.h"
#include "store/purchases/in_app_system.h"
#include "support/window_demos.h"
#include "ui/windows/windows_system.h"

namespace tillside {

TEST_F(Pictures, OfferPacks) {
    // The times come from the world's clock, not the machine's, so the offer has run for an hour
    // and has three days left whenever the test runs.
    world.Server.SetTemporaryOffers("local-player",
                                    {{.Id = 24,
                                      .StartedAt = (world.Clock.UtcNow() - TimeSpan::FromHours(1)).ToIso8601(),
                                      .EndedAt = (world.Clock.UtcNow() + TimeSpan::FromDays(3)).ToIso8601()}});
    Start();
    game.WaitFor("TemporaryOfferWindow");
    game.Screenshot("TemporaryOfferWindow");
    game.Tap("TemporaryOfferWindow/Close");
    game.WaitUntilGone("TemporaryOfferWindow");

    auto& inApps = game.Get<IInAppSystem>();
    // Starting the offer puts it on the HUD; the same id, 23, opens its window below.
    inApps.GetInAppById(23)->Play();
    game.RunFor(1);
    game.Screenshot("MainWindowOffers");
    game.Tap("MainWindow/Offers/Toggle");
    game.RunFor(1);
    game.Screenshot("MainWindowOffersFolded");
    game.Get<WindowsSystem>().OpenWindow<OverStuckOfferPackWindow>({.InAppId = 23});
    game.WaitFor("OverStuckOfferPackWindow");
    game.Screenshot("OfferPackWindow");
    game.Tap("OverStuckOfferPackWindow/Close");
    game.WaitUntilGone("OverStuckOfferPackWindow");

    OpenDemo("StarterPackWindow", game, world);
    game.WaitFor("StarterPackWindow");
    game.Screenshot("StarterPackWindow");
}

TEST_F(Pictures, ChainOffers) {
    // The chain's button is on the HUD from the first picture, so the world must be ready before
    // the launch.
    ArrangeWorldFor("ChainOffersWindow", world);
    Start();
    game.Screenshot("MainWindowChain");
    game.Tap("MainWindow/ChainOffer/Button");
    game.WaitFor("ChainOffersWindow");
    game.Screenshot("ChainOffersWindow");
    game.Tap("ChainOffersWindow/Step1/Take");
    game.RunFor(2);
    game.Screenshot("ChainOffersWindowTaken");
}

} // namespace tillside
