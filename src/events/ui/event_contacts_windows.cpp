/*
 * Adapts the main contact windows to live events. The list window adds a line with the total
 * income bonus, worked out again at each UpdateCards, and the info window is the shared one run
 * with the event's card rules. Those rules also name the coin sprite in the bonus line.
 */
#include "events/ui/event_contacts_windows.h"

#include "core/text/pretty_print.h"
#include "economy/boosts/boost.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_card.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

namespace tillside {

REGISTER_COMPONENT(Event1ContactsWindow);
REGISTER_COMPONENT(Event1ContactInfoWindow);
REGISTER_COMPONENT(Event2ContactsWindow);
REGISTER_COMPONENT(Event2ContactInfoWindow);

namespace {

// Both templates draw the first one's coins and tokens.
constexpr ContactCardRules EventCardRules{.Coins = "event1soft",
                                          .Tokens = "event1tokens",
                                          .BonusFromBoost = true,
                                          .FullBarWithoutCopies = true,
                                          .StepsInFromOutside = false,
                                          .RecountsCollection = false,
                                          .GalleryByCharacter = false};

} // namespace

void EventContactsWindow::UpdateLocalization() {
    // Kept in a field because UpdateCards builds its text from it each time.
    _bonusLabel = PrettyPrint::ToLocalized("ALL_CHARACTERS_INCOME_BONUS");
    _tipText->SetText(PrettyPrint::ToLocalized("MANAGERS_TIP"));
    ContactsWindow::UpdateLocalization();
}

void EventContactsWindow::Close() {
    // The info window is closed first, so it does not stay open without its list.
    GetWindows().CloseWindow<BaseContactInfoWindow>();
    ContactsWindow::Close();
}

// The bonus adds up what the owned cards' boosts give now.
void EventContactsWindow::UpdateCards() {
    ContactsWindow::UpdateCards();
    float bonus = 0;
    for (const Handle<CharacterCardUI>& tile : GetTiles()) {
        const CharacterCard* card = tile->GetCard();
        // Tiles without a card and cards at level 0 add nothing.
        if (!card || card->GetLevel() <= 0)
            continue;
        // The boost is found by the card's id; a card without one is skipped. Boosts of 0.5 and
        // 0.25 make a bonus of 0.75, which is then printed as a percentage.
        if (const Boost* boost = _boosts->GetBoost(BoostSourceType::CharacterCardBoost, card->GetId()))
            bonus += boost->GetBoostValue();
    }
    _bonusText->SetText(
        fmt::format("{}: {}{}", _bonusLabel, SpriteTag(EventCardRules.Coins), PrettyPrint::ToPercentageString(bonus)));
}

EventContactInfoWindow::EventContactInfoWindow() : ContactInfoWindow(EventCardRules) {}

} // namespace tillside
