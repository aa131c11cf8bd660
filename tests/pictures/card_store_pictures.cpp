/*
 * Pictures the card store twice, first as a group in the currency store's list and then in its own
 * window. Cards, offers and tokens are set by hand before any window opens, so the pictures don't
 * depend on what the store would have picked.
 */
#include "economy/cards/character_card.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "engine/canvas/scroll_view.h"
#include "pictures/pictures.h"
#include "store/side_windows/compact_store_windows.h"
#include "ui/windows/windows_system.h"

namespace tillside {

TEST_F(Pictures, CardStore) {
    Start();
    auto& factory = game.Get<ICharacterCardFactory>();
    for (const int id : {2, 4, 7, 8}) {
        CharacterCardData data = factory.GetById(id)->GetData();
        // Raises cards at level 0 to 1 and leaves higher ones alone. Ids 4, 7 and 8 are the ones
        // put on sale below.
        data.Level = std::max(data.Level, 1);
        factory.GetById(id)->SetData(data);
    }
    auto& cards = game.Get<ICharacterCardSystem>();
    cards.GetStoreData().Cards = {{.CardId = 4}, {.CardId = 7}, {.CardId = 8}};
    cards.AddCards(4, 1, GetRewardPlace::None);
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Tokens, 100, GetRewardPlace::None);

    game.Get<WindowsSystem>().OpenWindow<CurrencyStoreWindow>();
    game.WaitFor("CurrencyStoreWindow");
    game.Find<ScrollView>("CurrencyStoreWindow/List").SetNormalizedPosition({0, 0});
    game.RunFor(1);
    game.Screenshot("CurrencyStoreWindowCardStore");

    game.Tap("CardStoreGroup/Card1/Press");
    game.WaitFor("CardStoreWindow");
    game.RunFor(1);
    game.Screenshot("CardStoreWindow");
}

} // namespace tillside
