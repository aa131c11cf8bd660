/*
 * Pictures the card offers at the list's zero scroll position, then again once the first offer has
 * been bought and is sold out.
 */
#include "engine/canvas/scroll_view.h"
#include "pictures/pictures.h"
#include "support/store.h"

namespace tillside {

TEST_F(Pictures, CardOffers) {
    Start();
    OpenStore(game, "Tokens");
    game.Find<ScrollView>("TokensTab/List").SetNormalizedPosition({0, 0});
    game.Step();
    game.Screenshot("StoreWindowCardOffers");

    Pay(game, "StoreWindow/CardOffer1/Buy");
    game.Screenshot("StoreWindowCardOfferSoldOut");
}

} // namespace tillside
