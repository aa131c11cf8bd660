/*
 * Fills a fixed set of tiles with the worker and manager cards of the contacts list, and opens a
 * card's details when its tile is pressed. Each tile names its card by id; the window looks that
 * card up, hands it over with Show and then has Redraw draw the parts that depend on level and
 * copies. Redraw works on the card that Show stored, so Show has to come first. Closing the window
 * takes the cards and pictures off the tiles, and the next opening puts them back through
 * UpdateCards.
 */
#include "phone/contacts/contacts_window.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "phone/contacts/card_upgrade.h"
#include "phone/ports/phone_windows.h"
#include "screens/cards/card_looks.h"
#include "screens/cards/character_portrait.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(CharacterCardUI);
REGISTER_COMPONENT(ContactsWindow);

namespace {

bool IsContact(const CharacterCard& card) {
    const CharacterCardType type = card.GetConfig().Type;
    return type == CharacterCardType::WorkerGirl || type == CharacterCardType::ManagerGirl;
}

} // namespace

std::string ShippedOrRemote(const std::string& spriteName, const GameResources& resources,
                            const GameBalanceConfigs& balance) {
    return resources.IsSpriteExist(spriteName) ? spriteName
                                               : FindRemoteEndPoint(balance.MainGame().RemoteSprites, spriteName);
}

void CharacterCardUI::Init() {
    _button->SetCallback({this, [this] { OnPressed(*this); }});
    GetNode().SetActive(false);
}

void CharacterCardUI::UpdateLocalization() {
    // The label is kept because Redraw builds the level text from it. A tile with no card only
    // stores it, and shows it at its next Redraw.
    _levelLabel = PrettyPrint::ToLocalized("LEVEL");
    if (_card)
        Redraw(false);
}

void CharacterCardUI::Show(const CharacterCard& card) {
    // Only the address is kept, so the card must outlive the tile's use of it, up to Clear or the
    // next Show.
    _card = &card;
    const Quality quality = card.GetConfig().Quality;
    _qualityCard->SetSprite(_resources->GetSprite(QualityIconName(quality)));
    DrawCardFrames(*_frame, *_frameBack, quality, *_resources);
    _nameText->SetText(CharacterName(card.GetId()));
}

void CharacterCardUI::Redraw(bool forceShowActive) {
    if (!_card)
        return;
    const CharacterCard& card = *_card;
    // Redraw switches the tile on by itself, so a tile that should stay hidden must hold no card.
    GetNode().SetActive(true);
    GetNode().SetScale(1);
    _activeContainer->SetActive(true);

    const CardUpgradeCost cost = CardUpgradeCost::Of(card, *_math);
    _levelContainer->SetActive(card.GetLevel() > 0);
    _levelText->SetText(fmt::format("{} {}", _levelLabel, card.GetLevel()));
    const bool owned = card.GetLevel() > 0;
    _progress->GetNode().SetActive(owned);
    _placeText->GetNode().SetActive(!owned);
    _placeText->SetText(owned ? "" : PrettyPrint::ToLocalized(card.GetConfig().GetPlaceToken));
    _progressText->SetText(fmt::format("{}/{}", card.GetAmount(), cost.Cards));
    // With 3 copies of 10 needed the text reads 3/10 and the slider stands at 0.3. A cost of zero
    // cards gives 0 instead of a division by zero.
    _progress->SetValue(cost.Cards > 0 ? static_cast<float>(card.GetAmount()) / static_cast<float>(cost.Cards) : 0);
    // Level 0 means not owned, so such a card gets no badge even if its cost could be paid.
    _upgradeBadge->SetActive(card.GetLevel() > 0 && cost.IsAffordable(card, *_currencies));

    RedrawAvatar();
    // Forcing only lifts the grey from the pictures: a card at level 0 still shows its place
    // instead of its level and progress.
    const bool active = card.GetLevel() > 0 || forceShowActive;
    _avatar->SetGrey(!active);
    _frame->SetGrey(!active);
    _frameBack->SetGrey(!active);
    _qualityText->SetText(QualityNameOf(card));
}

void CharacterCardUI::RedrawAvatar() {
    if (!_card)
        return;
    const std::string source = ShippedOrRemote(AvatarNameOf(*_card, *_resources), *_resources, *_balance);
    // An empty name means the picture is neither shipped nor listed as remote, so the avatar is
    // emptied rather than left with an earlier card's picture.
    if (source.empty())
        _avatar->Clear();
    else
        _avatar->SetSprite(source);
}

// Forgets the card, after which Redraw and RedrawAvatar do nothing until Show is called again. The
// avatar is left to ClearGraphics.
void CharacterCardUI::Clear() {
    _card = nullptr;
    _frame->SetSprite({});
    _frameBack->SetSprite({});
    _qualityCard->SetSprite({});
    _nameText->SetText("");
}

void CharacterCardUI::ClearGraphics() {
    _avatar->Clear();
}

ContactsWindow::ContactsWindow() = default;

void ContactsWindow::Init() {
    for (const Handle<CharacterCardUI>& tile : _tiles) {
        tile->Init();
        tile->OnPressed.Add(this, &ContactsWindow::OnTilePressed);
        // Frames, name and avatar are set ahead of the first opening. The tile's own Init has just
        // hidden it, and neither call here shows it again.
        if (const CharacterCard* card = FindListed(tile->GetTargetCardId())) {
            tile->Show(*card);
            tile->RedrawAvatar();
        }
    }
    BaseContactsWindow::Init();
}

void ContactsWindow::UpdateLocalization() {
    BaseContactsWindow::UpdateLocalization();
    for (const Handle<CharacterCardUI>& tile : _tiles)
        tile->UpdateLocalization();
}

void ContactsWindow::Open(const WindowParams& params) {
    _scroll->SetNormalizedPosition({0, 1});
    BaseContactsWindow::Open(params);
    UpdateCards();
    // The bottom part stays hidden while the window opens, and OnOpened brings it back.
    _bottom->SetActive(false);
}

void ContactsWindow::ForceOpen(const WindowParams& params) {
    GetNode().SetScale(1);
    UpdateCards();
    // A forced opening shows the bottom part at once instead of leaving it to OnOpened.
    _bottom->SetActive(true);
    BaseContactsWindow::ForceOpen(params);
}

void ContactsWindow::OnOpened() {
    BaseContactsWindow::OnOpened();
    _bottom->SetActive(true);
}

void ContactsWindow::Close() {
    _bottom->SetActive(false);
    BaseContactsWindow::Close();
}

void ContactsWindow::OnClosed() {
    BaseContactsWindow::OnClosed();
    for (const Handle<CharacterCardUI>& tile : _tiles) {
        // With its card gone, a closed window's tile isn't redrawn by a change of language.
        tile->Clear();
        tile->ClearGraphics();
    }
}

void ContactsWindow::UpdateCards() {
    for (const Handle<CharacterCardUI>& tile : _tiles) {
        const CharacterCard* card = FindListed(tile->GetTargetCardId());
        tile->GetNode().SetActive(card != nullptr);
        if (!card) {
            // Hiding the tile isn't enough: with a card still stored, the next UpdateLocalization
            // would call Redraw and show it again.
            tile->Clear();
            continue;
        }
        tile->Show(*card);
        tile->Redraw(false);
    }
}

BaseButton* ContactsWindow::GetTutorialButton(int cardId) {
    const auto found = std::ranges::find_if(_tiles, [cardId](const Handle<CharacterCardUI>& tile) {
        // Tiles are matched by the card they hold, not by their target id, so after closing, when
        // they hold none, the result is null.
        return tile->GetCard() && tile->GetCard()->GetId() == cardId;
    });
    return found == _tiles.end() ? nullptr : &(*found)->GetButton();
}

const CharacterCard* ContactsWindow::FindListed(int cardId) const {
    const CharacterCard* card = _cards->GetById(cardId);
    return card && IsContact(*card) ? card : nullptr;
}

void ContactsWindow::OnTilePressed(CharacterCardUI& tile) {
    const CharacterCard* card = tile.GetCard();
    if (card && card->GetLevel() != 0)
        _windows->OpenWindow<BaseContactInfoWindow>({.Card = card->GetId()});
}

} // namespace tillside
