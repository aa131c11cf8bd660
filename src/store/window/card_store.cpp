/*
 * Sells character cards for tokens, from a group of cards in the store and a window that buys one
 * of them. The group restocks the store, gives its items the offers by position, and follows the
 * stock and its timer until Clear. Pressing an item opens the window with the offer's card id and
 * the item itself, so that a purchase can repaint both. Stock counts come from the store's offers,
 * while level and owned copies come from the character card, which is why items repaint these
 * separately.
 */
#include "store/window/card_store.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/resources/game_resources.h"
#include "core/state/game_param.h"
#include "core/state/game_progress.h"
#include "core/text/pretty_print.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/canvas/slider.h"
#include "engine/scene/node.h"
#include "screens/cards/card_looks.h"
#include "screens/cards/character_portrait.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "store/ports/store_windows.h"
#include "store/purchases/card_store_system.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(CardStoreWindowItem);
REGISTER_COMPONENT(CardStoreWindowGroup);
REGISTER_COMPONENT(CardStoreWindow);

namespace {

std::string AvailableText(const std::string& label, const StoreCardData& offer) {
    return fmt::format("{0}: {1}/{2}", label, offer.CountCard, offer.CountMax);
}

} // namespace

CardStoreWindowItem::CardStoreWindowItem() = default;

void CardStoreWindowItem::Init() {
    // The button is optional, so the same item can serve purely for display. It stays hidden until
    // Show gives it a card.
    if (_button)
        _button->SetCallback({this, &CardStoreWindowItem::OnPressedUpgrade});
    GetNode().SetActive(false);
}

void CardStoreWindowItem::UpdateLocalization() {
    _availableStr = PrettyPrint::ToLocalized("AVAILABLE");
    // An item already on show is drawn again, since its texts were made in the previous language.
    if (_card) {
        Show(*_card);
    }
}

void CardStoreWindowItem::Show(const CharacterCard& card) {
    // Only the address is kept, so the card has to outlive its stay in this item.
    _card = &card;
    const int id = card.GetId();
    const Quality quality = card.GetConfig().Quality;
    // A character that the game doesn't ship is downloaded, under the name of its card.
    const std::string avatar = "Character_" + std::to_string(id);
    const std::string source =
        _resources->IsSpriteExist(avatar) ? avatar : FindRemoteEndPoint(_balance->MainGame().RemoteSprites, avatar);
    // With no picture here or remotely, the icon is cleared, or a reused item would keep the
    // previous character's face.
    if (source.empty())
        _icon->Clear();
    else
        _icon->SetSprite(source);
    DrawCardFrames(*_frameImage, *_frameBackImage, quality, *_resources);
    _qualityCardImage->SetSprite(_resources->GetSprite(QualityIconName(quality)));
    // The key is in capitals: card 12 looks for "CHARACTER12".
    _nameText->SetText(PrettyPrint::ToLocalized(ToUpper(fmt::format("Character{0}", id))));
    Redraw();
    Repaint();
}

void CardStoreWindowItem::Redraw() {
    if (!_card)
        return;
    GetNode().SetActive(true);
    GetNode().SetScale(1);
    _activeContainer->SetActive(true);
    // Assumes that the offer is in stock; Repaint, which Show calls next, corrects this from the
    // actual count.
    _inactiveContainer->SetActive(false);
    _levelText->SetText(PrettyPrint::ToCountString(_card->GetLevel()));
    // Level 0 greys the card out. The value is set both ways, so the colour returns when the item
    // shows a card of a higher level.
    const bool grey = _card->GetLevel() == 0;
    _icon->SetGrey(grey);
    _frameImage->SetGrey(grey);
    _frameBackImage->SetGrey(grey);
    if (_card->GetConfig().Quality != Quality::None)
        _qualityText->SetText(QualityNameOf(*_card));
}

void CardStoreWindowItem::Repaint() {
    const StoreCardData* offer = Offer();
    // A card that is not on offer keeps what Redraw has set and gets no stock text.
    if (!offer)
        return;
    _inactiveContainer->SetActive(offer->CountCard <= 0);
    if (_badgeText)
        _badgeText->SetText(AvailableText(_availableStr, *offer));
    RepaintProgress();
}

void CardStoreWindowItem::RepaintProgress() {
    if (!_card)
        return;
    // The copies needed depend on the card's present level and its quality. With 3 owned and 10
    // needed the text is "3/10" and the bar stands at 0.3; a need of zero fills the bar and avoids
    // the division.
    const int need = ToInt(_math->GetValue(GameParamType::CharacterCardUpgradeCards, _card->GetLevel(), 0,
                                           static_cast<int>(_card->GetConfig().Quality), 0));
    _cardProgressText->SetText(fmt::format("{0}/{1}", _card->GetAmount(), need));
    // A card at its last level needs no copies.
    _progressImage->SetValue(need > 0 ? static_cast<float>(_card->GetAmount()) / static_cast<float>(need) : 1.0f);
}

void CardStoreWindowItem::OnPressedUpgrade() {
    const StoreCardData* offer = Offer();
    if (!offer || offer->CountCard <= 0)
        return;
    // The item passes itself along, so that the window can repaint it after a purchase.
    _windows->OpenWindow<CardStoreWindow>(CardStoreParams{offer->CardId, this});
}

const StoreCardData* CardStoreWindowItem::Offer() const {
    return _card ? _store->FindOffer(_card->GetId()) : nullptr;
}

CardStoreWindowGroup::CardStoreWindowGroup() = default;

void CardStoreWindowGroup::Init() {
    // Emptied first, so that a second Init doesn't list the items twice.
    _items.clear();
    for (CardStoreWindowItem* item : GetNode().FindAllBelow<CardStoreWindowItem>()) {
        item->Init();
        _items.emplace_back(item);
    }
}

void CardStoreWindowGroup::UpdateLocalization() {
    for (CardStoreWindowItem* item : _items)
        item->UpdateLocalization();
    _titleText->SetText(PrettyPrint::ToLocalized("CHARACTER_CARDS_TITLE"));
    _progressStr = PrettyPrint::ToLocalized("RESET_CARD_TIME");
}

void CardStoreWindowGroup::Redraw() {
    // Restocking comes before the offers are read, so the group draws the current ones.
    _store->Restock();
    const std::vector<StoreCardData>& offers = _cardSystem->GetStoreData().Cards;
    if (offers.empty()) {
        Hide();
        return;
    }
    SetActive(true);
    _hasOffers = true;
    // Redraw runs at each opening and again from this very event. Removing the handler before
    // adding it keeps it to one subscription.
    _cardSystem->OnChangeStoreData.Remove(this, &CardStoreWindowGroup::Redraw);
    _cardSystem->OnChangeStoreData.Add(this, &CardStoreWindowGroup::Redraw);
    // Subscribed only while no timer is held, so repeated redraws don't add the handler again.
    // Clear lets go of the timer, and the next Redraw can then take it up anew.
    if (GameProgress* timer = _cardSystem->GetProgress(); timer && !_timer) {
        _timer = timer;
        timer->UpdatedEvent.Add(this, &CardStoreWindowGroup::RepaintTimer);
    }

    for (size_t index = 0; index < _items.size(); ++index) {
        // Items and offers are matched by position. With six items and four offers the last two
        // items are hidden, and an offer whose card isn't found leaves its own place hidden
        // without shifting the others.
        const CharacterCard* card = index < offers.size() ? _cards->GetById(offers[index].CardId) : nullptr;
        if (card)
            _items[index]->Show(*card);
        else
            _items[index]->SetActive(false);
    }
    RepaintTimer();
}

void CardStoreWindowGroup::Clear() {
    // Undoes the subscriptions of Redraw, so a closed store isn't redrawn by its stock or timer.
    if (GameProgress* timer = _timer)
        timer->UpdatedEvent.RemoveAll(this);
    _timer = nullptr;
    _cardSystem->OnChangeStoreData.RemoveAll(this);
}

void CardStoreWindowGroup::Hide() {
    SetActive(false);
    _hasOffers = false;
    // Sent last, so listeners find the group already hidden and without offers.
    SendDeActiveEvent();
}

// Where the offers are never drawn anew, there is no time to tell.
void CardStoreWindowGroup::RepaintTimer() {
    _progressText->SetActive(_timer != nullptr);
    if (const GameProgress* timer = _timer)
        _progressText->SetText(fmt::format("{0}: <color=#{1}>{2}</color>", _progressStr, _timeColor,
                                           PrettyPrint::ToTimeStr(timer->GetLeftValue(), {.MaxValuesCount = 3})));
}

CardStoreWindow::CardStoreWindow() = default;

void CardStoreWindow::Init() {
    BaseWindow::Init();
    _item->Init();
    _button->SetCallback({this, &CardStoreWindow::ClickBuy});
}

void CardStoreWindow::UpdateLocalization() {
    BaseWindow::UpdateLocalization();
    _item->UpdateLocalization();
    _labelStr = PrettyPrint::ToLocalized("BUY_CARD");
    _availableStr = PrettyPrint::ToLocalized("AVAILABLE");
}

bool CardStoreWindow::CanOpen(const WindowParams& params) {
    const CardStoreParams* offer = params.Find<CardStoreWindow>();
    const StoreCardData* data = offer ? _store->FindOffer(offer->CardId) : nullptr;
    // Open dereferences the offer and the card unchecked, so both must be proved to exist here. A
    // sold-out offer is refused too.
    return data && data->CountCard > 0 && _cards->GetById(data->CardId) && BaseWindow::CanOpen(params);
}

void CardStoreWindow::Open(const WindowParams& params) {
    const CardStoreParams& offer = *params.Find<CardStoreWindow>();
    _itemData = _store->FindOffer(offer.CardId);
    _characterCard = _cards->GetById(offer.CardId);
    _storeItem = offer.Item;
    _tokens = _currencies->Tokens();
    // The balance can change while the window is open; the button then follows what the player can
    // afford.
    if (_tokens)
        _tokens->UpdatedEvent.Add(this, &CardStoreWindow::RepaintButton);

    _item->Show(*_characterCard);
    _textLabel->SetText(_labelStr);
    RepaintText();
    RepaintButton();
    BaseWindow::Open(params);
}

void CardStoreWindow::Close() {
    BaseWindow::Close();
    // The pointer is cleared as it is taken, so closing twice unsubscribes only once.
    if (GameParam* tokens = std::exchange(_tokens, nullptr))
        tokens->UpdatedEvent.RemoveAll(this);
}

void CardStoreWindow::RepaintText() {
    _textCount->SetText(AvailableText(_availableStr, *_itemData));
}

void CardStoreWindow::RepaintButton() {
    if (!_itemData)
        return;
    _button->SetText(fmt::format("{0} {1}", SpriteTag("Tokens"), PrettyPrint::ToCountString(_itemData->Cost)));
    _button->SetInteractable(_currencies->IsEnoughCurrency(GameParamType::Tokens, _itemData->Cost));
}

void CardStoreWindow::ClickBuy() {
    // Checked again at the press, as the button's state only reflects the last repaint.
    if (!_itemData || !_store->CanBuy(*_itemData))
        return;
    PlaySound(GameSoundType::BuyItem);
    _store->Buy(*_itemData);
    // The item may be absent, in which case only the window is updated.
    if (CardStoreWindowItem* item = _storeItem.Get())
        item->Repaint();
    // Read after the purchase, so buying the last copy closes the window instead of leaving an
    // empty offer on show.
    if (_itemData->CountCard <= 0) {
        Close();
        return;
    }
    RepaintText();
    RepaintButton();
    // The character and its frame are unchanged by a purchase, so only the owned copies and the
    // bar are drawn anew.
    _item->RepaintProgress();
}

} // namespace tillside
