/*
 * Plays the card store inside a running game: it taps the store's items by their paths and
 * compares the texts and buttons shown with the offers that the card system holds. The first three
 * tests start the game, give the player cards through OwnCards and then open the store, in that
 * order, because the offers are drawn from owned cards. The last test writes its own offers
 * instead. Offers() hands out the system's live list, so a test can read what a purchase did to
 * it, or change it and open the store again to see what follows.
 */
#include "economy/cards/character_card.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "engine/canvas/scroll_view.h"
#include "store/purchases/card_store_system.h"
#include "store/side_windows/compact_store_windows.h"
#include "store/store_play.h"
#include "store/window/card_store.h"

#include <map>

namespace tillside {
namespace {

constexpr std::string_view Group = "CurrencyStoreWindow/CardStoreGroup";
constexpr std::string_view BuyWindow = "CardStoreWindow";
constexpr int Copies = 3;
// The price doubles with each quality, from 40 to 320. The lookup below uses at(), which throws
// for a quality that has no row here, so a new quality needs its price added.
const std::map<Quality, int> PriceByQuality{
    {Quality::Common, 40}, {Quality::Rare, 80}, {Quality::Epic, 160}, {Quality::Legendary, 320}};

// The card store, in the top-up window that hosts it.
class CardStore : public StorePlay {
protected:
    ICharacterCardSystem& Cards() { return game.Get<ICharacterCardSystem>(); }
    CharacterCard& Card(int id) { return *game.Get<ICharacterCardFactory>().GetById(id); }
    std::vector<StoreCardData>& Offers() { return Cards().GetStoreData().Cards; }
    void GiveTokens(double amount) {
        game.Get<ICurrencySystem>().AddCurrency(GameParamType::Tokens, amount, GetRewardPlace::None);
    }
    // The card system draws its three offers, at the next card gained, from those owned.
    void OwnCards() {
        for (const int id : {2, 3, 4, 5, 6}) {
            CharacterCardData data = Card(id).GetData();
            // A card that already has a higher level keeps it; one at level 0 is raised to 1 so
            // that it counts as owned.
            data.Level = std::max(data.Level, 1);
            Card(id).SetData(data);
        }
        // The old offers go first, so that what the tests see comes from the draw that the next
        // line sets off, after the levels above are in place.
        Offers().clear();
        Cards().AddCards(2, 1, GetRewardPlace::None);
        game.RunFor(0.1f);
    }
    void OpenCardStore() {
        Windows().OpenWindow<CurrencyStoreWindow>();
        game.WaitFor("CurrencyStoreWindow");
        // The list is brought to its origin and a frame is run before a test reads or taps the
        // items.
        game.Find<ScrollView>("CurrencyStoreWindow/List").SetNormalizedPosition({0, 0});
        game.Step();
    }
    // Indexes count from 0 like Offers(), the item names from 1: Item(0) ends in Card1.
    std::string Item(int index) { return fmt::format("{0}/Card{1}", Group, index + 1); }
    void OpenOffer(int index) {
        game.Tap(Item(index) + "/Press");
        game.WaitFor(BuyWindow);
    }
};

TEST_F(CardStore, EachOfferIsStockedOnceAndPricedByItsCardsQuality) {
    game.Start(PastTutorial());
    OwnCards();
    OpenCardStore();
    ASSERT_EQ(Offers().size(), 3u);
    for (size_t index = 0; index < Offers().size(); ++index) {
        const StoreCardData& offer = Offers()[index];
        const int price = PriceByQuality.at(Card(offer.CardId).GetConfig().Quality);
        EXPECT_EQ(offer.CountMax, Copies);
        EXPECT_EQ(offer.CountCard, Copies);
        EXPECT_EQ(offer.Cost, price) << offer.CardId;
        EXPECT_EQ(Card(offer.CardId).GetCost(), price) << "the price is the card's, and saved with it";
        EXPECT_EQ(game.TextOf(Item(static_cast<int>(index)) + "/Available"), "Left: 3/3");
        EXPECT_EQ(game.TextOf(Item(static_cast<int>(index)) + "/Level/Value"), "1");
    }

    // An offer that was bought empty is not stocked again.
    Offers()[0].CountCard = 0;
    // Opening is when an offer gets its stock, so the store has to be closed and opened again to
    // show that zero left is kept.
    Dismiss("CurrencyStoreWindow");
    OpenCardStore();
    EXPECT_EQ(Offers()[0].CountCard, 0);
    EXPECT_TRUE(game.IsShown(Item(0) + "/Inactive"));
}

TEST_F(CardStore, ACopyIsBoughtForTokensAndTheLastOneClosesTheBuyWindowForGood) {
    game.Start(PastTutorial());
    OwnCards();
    OpenCardStore();
    const int cardId = Offers()[0].CardId;
    const int price = Offers()[0].Cost;
    // Enough for the whole stock and 5 over: at a price of 40 that is 125, which falls to 85, 45
    // and 5. The plain 5 expected at the end also needs the player to start without tokens.
    GiveTokens(price * Copies + 5);
    const double tokens = Tokens();
    const int copies = Card(cardId).GetAmount();

    OpenOffer(0);
    EXPECT_EQ(game.TextOf("CardStoreWindow/Count"), "Left: 3/3");
    EXPECT_EQ(game.TextOf("CardStoreWindow/Buy/Label"), fmt::format("<sprite name=Tokens> {0}", price));
    // Stops one short of the stock, at "Left: 1/3", since the third purchase closes the window and
    // leaves no count to read.
    for (int bought = 1; bought < Copies; ++bought) {
        game.Tap("CardStoreWindow/Buy");
        EXPECT_EQ(Card(cardId).GetAmount(), copies + bought);
        EXPECT_EQ(Tokens(), tokens - price * bought);
        EXPECT_EQ(game.TextOf("CardStoreWindow/Count"), fmt::format("Left: {0}/3", Copies - bought));
        EXPECT_EQ(game.TextOf(Item(0) + "/Available"), fmt::format("Left: {0}/3", Copies - bought));
    }
    game.Tap("CardStoreWindow/Buy");
    game.WaitUntilGone(BuyWindow);
    EXPECT_EQ(Card(cardId).GetAmount(), copies + Copies);
    EXPECT_EQ(Tokens(), 5);
    EXPECT_TRUE(game.IsShown(Item(0) + "/Inactive"));
    game.Tap(Item(0) + "/Press");
    // A window that should stay away can't be waited for, so the game gets half a second in which
    // it could have opened.
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown(BuyWindow)) << "nothing is left to buy";

    game.Restart();
    ASSERT_FALSE(Offers().empty());
    EXPECT_EQ(Offers()[0].CountCard, 0);
    EXPECT_EQ(Card(cardId).GetAmount(), copies + Copies);
}

TEST_F(CardStore, TheBuyButtonFollowsTheTokensWhileTheWindowIsOpen) {
    game.Start(PastTutorial());
    OwnCards();
    OpenCardStore();
    const int cardId = Offers()[1].CardId;
    const int copies = Card(cardId).GetAmount();
    // Leaves the player exactly one token short, whatever they held: with a price of 80 and 30
    // tokens it adds 49, and with more than the price it takes some away.
    GiveTokens(Offers()[1].Cost - 1 - Tokens());
    OpenOffer(1);
    EXPECT_FALSE(IsLive("CardStoreWindow/Buy"));
    // The click goes straight to the button object, so the refusal tested is the button's own and
    // not that of the tap helper.
    Player::Find<BaseButton>("CardStoreWindow/Buy").SimulateClick();
    EXPECT_EQ(Card(cardId).GetAmount(), copies) << "too few tokens buy nothing";

    GiveTokens(1);
    EXPECT_TRUE(IsLive("CardStoreWindow/Buy"));
    game.Tap("CardStoreWindow/Buy");
    EXPECT_EQ(Card(cardId).GetAmount(), copies + 1);
    // That purchase took the tokens back to zero, so the button goes dead although two copies are
    // still in stock.
    EXPECT_FALSE(IsLive("CardStoreWindow/Buy"));
}

TEST_F(CardStore, IsHiddenWithoutOffersAndHidesAnOfferOfACardThatTheGameLacks) {
    game.Start(PastTutorial());
    Offers().clear();
    OpenCardStore();
    EXPECT_FALSE(game.IsShown(Group));
    Dismiss("CurrencyStoreWindow");

    // The unknown card stands in the middle to show that its item is hidden in place: card 3 stays
    // in the third item and doesn't move up.
    Offers() = {{.CardId = 2}, {.CardId = 999}, {.CardId = 3}};
    OpenCardStore();
    EXPECT_TRUE(game.IsShown(Item(0)));
    EXPECT_FALSE(game.IsShown(Item(1)));
    EXPECT_TRUE(game.IsShown(Item(2)));
    EXPECT_EQ(Offers()[1].CountMax, 0) << "an offer of nobody is left as it is";
}

} // namespace
} // namespace tillside
