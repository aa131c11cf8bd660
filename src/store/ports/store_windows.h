#pragma once

#include "core/vocabulary/game_param_type.h"
#include "engine/base/object.h"
#include "ui/windows/window_params.h"

#include <string>

// The windows that the store's cards and offers open with what they show.
namespace tillside {

class BoxInfoWindow;
class BuyResourcesWindow;
class CardStoreWindow;
class CardStoreWindowItem;
class InApp;
class OfferPackWindow;
class OverStuckOfferPackWindow;
class StoreBoxInfoWindow;
class TemporaryOfferWindow;

// The box for sale, or the free one.
WINDOW_PARAMS(BoxInfoWindow, Handle<InApp>);

// The kind of box whose odds it shows.
WINDOW_PARAMS(StoreBoxInfoWindow, GameParamType);

// What is missing, and its price in hard currency. An amount of 0 leaves its resource out.
struct BuyResourcesParams {
    std::string FirstName;
    std::string SecondName;
    int FirstAmount = 0;
    int SecondAmount = 0;
    int Price = 0;
};
WINDOW_PARAMS(BuyResourcesWindow, BuyResourcesParams);

// The card of the card store's offer, and the list item that sells it, which is drawn again after each copy.
struct CardStoreParams {
    int CardId = 0;
    Handle<CardStoreWindowItem> Item;
};
WINDOW_PARAMS(CardStoreWindow, CardStoreParams);

// The in-app record of the pack that it offers. The over-stuck kind opens from inside other windows.
struct OfferPackParams {
    int InAppId = 0;
};
WINDOW_PARAMS(OfferPackWindow, OfferPackParams);
WINDOW_PARAMS(OverStuckOfferPackWindow, OfferPackParams);
// The server's offer that it sells while the offer runs.
WINDOW_PARAMS(TemporaryOfferWindow, OfferPackParams);

} // namespace tillside
