/*
 * Photographs the window that confirms a purchase, by posting a payment for an offer made up in
 * the test and stopping before it is confirmed.
 */
#include "core/balance/rows/store_rows.h"
#include "online/platform/payment_system.h"
#include "pictures/pictures.h"

namespace tillside {
namespace {

TEST_F(Pictures, ConfirmPurchase) {
    InAppsConfig offer;
    offer.Id = 1;
    offer.ItemName = "ITEM_NAME_1";
    offer.PriceType = GameParamType::TavokiGold;
    offer.Price = 499;
    offer.ImageUrl = "lemonade.png";

    Start();
    game.Get<IPaymentSystem>().PostPayment(offer, {});
    game.WaitFor("ConfirmPurchaseWindow");
    game.Screenshot("ConfirmPurchaseWindow");
}

} // namespace
} // namespace tillside
