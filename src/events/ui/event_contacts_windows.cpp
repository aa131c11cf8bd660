#include "events/ui/event_contacts_windows.h"

#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "core/media/sound_events.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/boosts/boost.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "phone/contacts/card_upgrade.h"
#include "phone/ports/gallery_windows.h"
#include "phone/ports/phone_windows.h"
#include "screens/cards/card_looks.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "ui/ports/badge_factory.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(Event1ContactsWindow);
REGISTER_COMPONENT(Event1ContactInfoWindow);
REGISTER_COMPONENT(Event2ContactsWindow);
REGISTER_COMPONENT(Event2ContactInfoWindow);

namespace {

// Both templates draw the first one's coins and tokens.
constexpr std::string_view CoinSprite = "event1soft";
constexpr std::string_view TokenSprite = "event1tokens";
constexpr float FadeSeconds = 0.35F;
constexpr std::string_view InfoColor = "8dc534";

bool IsContact(const CharacterCard& card) {
    const CharacterCardType type = card.GetConfig().Type;
    return type == CharacterCardType::WorkerGirl || type == CharacterCardType::ManagerGirl;
}

void SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
}

std::string Percent(float value) {
    return PrettyPrint::ToPercentageString(value);
}

} // namespace

EventContactsWindow::EventContactsWindow() = default;

void EventContactsWindow::Init() {
    BaseContactsWindow::Init();
    for (const Handle<CharacterCardUI>& tile : _tiles) {
        tile->Init();
        tile->OnPressed.Add(this, &EventContactsWindow::OnTilePressed);
        if (const CharacterCard* card = FindListed(tile->GetTargetCardId())) {
            tile->Show(*card);
            tile->RedrawAvatar();
        }
    }
}

void EventContactsWindow::UpdateLocalization() {
    _bonusLabel = PrettyPrint::ToLocalized("ALL_CHARACTERS_INCOME_BONUS");
    _tipText->SetText(PrettyPrint::ToLocalized("MANAGERS_TIP"));
    for (const Handle<CharacterCardUI>& tile : _tiles)
        tile->UpdateLocalization();
    BaseContactsWindow::UpdateLocalization();
}

void EventContactsWindow::Open(const WindowParams& params) {
    _scroll->SetNormalizedPosition({0, 1});
    UpdateCards();
    BaseContactsWindow::Open(params);
    _bottom->SetActive(false);
}

void EventContactsWindow::ForceOpen(const WindowParams& params) {
    GetNode().SetScale(1);
    UpdateCards();
    _bottom->SetActive(true);
    BaseContactsWindow::ForceOpen(params);
}

void EventContactsWindow::OnOpened() {
    BaseContactsWindow::OnOpened();
    _bottom->SetActive(true);
}

void EventContactsWindow::Close() {
    _windows->CloseWindow<BaseContactInfoWindow>();
    _bottom->SetActive(false);
    BaseContactsWindow::Close();
}

void EventContactsWindow::OnClosed() {
    for (const Handle<CharacterCardUI>& tile : _tiles) {
        tile->Clear();
        tile->ClearGraphics();
    }
    BaseContactsWindow::OnClosed();
}

// The bonus adds up what the owned cards' boosts give now.
void EventContactsWindow::UpdateCards() {
    float bonus = 0;
    for (const Handle<CharacterCardUI>& tile : _tiles) {
        const CharacterCard* card = FindListed(tile->GetTargetCardId());
        tile->GetNode().SetActive(card != nullptr);
        if (!card) {
            tile->Clear();
            continue;
        }
        tile->Show(*card);
        tile->Redraw(false);
        const Boost* boost = _boosts->GetBoost(BoostSourceType::CharacterCardBoost, card->GetId());
        if (card->GetLevel() > 0 && boost)
            bonus += boost->GetBoostValue();
    }
    _bonusText->SetText(fmt::format("{}: {}{}", _bonusLabel, SpriteTag(CoinSprite), Percent(bonus)));
}

BaseButton* EventContactsWindow::GetTutorialButton(int cardId) {
    const auto found = std::ranges::find_if(_tiles, [cardId](const Handle<CharacterCardUI>& tile) {
        return tile->GetCard() && tile->GetCard()->GetId() == cardId;
    });
    return found == _tiles.end() ? nullptr : &(*found)->GetButton();
}

const CharacterCard* EventContactsWindow::FindListed(int cardId) const {
    const CharacterCard* card = _cards->GetById(cardId);
    return card && IsContact(*card) ? card : nullptr;
}

// A card not yet owned opens nothing.
void EventContactsWindow::OnTilePressed(CharacterCardUI& tile) {
    const CharacterCard* card = tile.GetCard();
    if (card && card->GetLevel() != 0)
        _windows->OpenWindow<BaseContactInfoWindow>({.Card = card->GetId()});
}

EventContactInfoWindow::EventContactInfoWindow() = default;

void EventContactInfoWindow::Init() {
    _promote->SetCallback({this, &EventContactInfoWindow::OnPromotePressed});
    _left->SetCallback({this, [this] { Step(-1); }});
    _right->SetCallback({this, [this] { Step(1); }});
    _chat->SetCallback({this, &EventContactInfoWindow::OnChatPressed});
    _gallery->SetCallback({this, &EventContactInfoWindow::OnGalleryPressed});
    BaseContactInfoWindow::Init();
}

void EventContactInfoWindow::UpdateLocalization() {
    _promote->SetText(0, Dimmed(PrettyPrint::ToLocalized("PROMOTE")));
    _promoteTip->SetText(PrettyPrint::ToLocalized("CHAR_LEVEL_UP_TIP"));
    _ageLabel = PrettyPrint::ToLocalized("AGE");
    _preferencesLabel = PrettyPrint::ToLocalized("PREFERENCES");
    BaseContactInfoWindow::UpdateLocalization();
}

bool EventContactInfoWindow::CanOpen(const WindowParams& params) {
    return params.Find<BaseContactInfoWindow>() && BaseContactInfoWindow::CanOpen(params);
}

void EventContactInfoWindow::Open(const WindowParams& params) {
    const ContactInfoParams& values = *params.Find<BaseContactInfoWindow>();
    const CharacterCard* card = nullptr;
    if (const CharacterSkin* skin = std::get_if<CharacterSkin>(&values.Card)) {
        const auto& cards = _cards->GetCards();
        const auto found =
            std::ranges::find_if(cards, [skin](const auto& each) { return each->GetConfig().Skin == *skin; });
        card = found == cards.end() ? nullptr : found->get();
        _openCharacterList = false;
    } else {
        card = _cards->GetById(std::get<int>(values.Card));
        _openCharacterList = values.RefreshContacts;
    }
    _availableCards.clear();
    for (const auto& each : _cards->GetCards()) {
        if (each->GetLevel() > 0 && IsContact(*each))
            _availableCards.push_back(each.get());
    }
    _bottom->SetActive(false);
    BaseContactInfoWindow::Open(params);
    if (!card) {
        Close();
        return;
    }
    SetCharacterCard(*card);
}

void EventContactInfoWindow::OnOpened() {
    BaseContactInfoWindow::OnOpened();
    _bottom->SetActive(true);
}

// Opened from the list, the list is redrawn and the card forgotten; opened by a look, the card is kept, and the next
// opening changes to its card with the fade.
void EventContactInfoWindow::Close() {
    BaseContactInfoWindow::Close();
    _bottom->SetActive(false);
    if (!_openCharacterList)
        return;
    if (auto* contacts = _windows->GetWindow<BaseContactsWindow>())
        contacts->UpdateCards();
    _avatar->GetNode().SetScale(1);
    _card = nullptr;
}

void EventContactInfoWindow::OnClosed() {
    BaseContactInfoWindow::OnClosed();
    _avatar->Clear();
    _levelUp->SetActive(false);
}

void EventContactInfoWindow::SetCharacterCard(const CharacterCard& card) {
    const bool change = _card != nullptr;
    _card = &card;
    DrawCardFrames(*_frame, *_frameBack, card.GetConfig().Quality, *_resources);
    const auto at = std::ranges::find(_availableCards, &card);
    _cardIndex = at == _availableCards.end() ? -1 : static_cast<int>(at - _availableCards.begin());
    _name->SetText(CharacterName(card.GetId()));
    _avatar->SetGrey(card.GetLevel() == 0);
    Redraw();

    if (!change) {
        DrawAvatar();
        DrawCharacterInfo();
        return;
    }
    const auto fade = [this](float alpha) {
        SetAlpha(_avatar->GetImage(), alpha);
        SetAlpha(*_age, alpha);
        SetAlpha(*_preferences, alpha);
    };
    _avatarFade.Kill();
    _avatarFade = Sequence(this)
                      .Append(Tweens::Float(this, 1, 0, FadeSeconds / 2, fade).SetEase(Ease::Linear))
                      .AppendCallback({this,
                                       [this] {
                                           _avatar->Clear();
                                           DrawAvatar();
                                           DrawCharacterInfo();
                                       }})
                      .Append(Tweens::Float(this, 0, 1, FadeSeconds / 2, fade).SetEase(Ease::Linear));
}

void EventContactInfoWindow::DrawAvatar() {
    const std::string source = ShippedOrRemote(fmt::format("Character_{}", _card->GetId()), *_resources, *_balance);
    if (source.empty())
        _avatar->Clear();
    else
        _avatar->SetSprite(source);
}

void EventContactInfoWindow::DrawCharacterInfo() {
    const CharacterCardConfig& config = _card->GetConfig();
    _age->SetText(fmt::format("{}: <color=#{}>{}", _ageLabel, InfoColor, config.Age));
    _preferences->SetText(
        fmt::format("{}: <color=#{}>{}", _preferencesLabel, InfoColor, PrettyPrint::ToLocalized(config.Preferences)));
}

// A card that needs no copies has its bar full.
void EventContactInfoWindow::Redraw() {
    const CharacterCard& card = *_card;
    _level->SetText(fmt::format("{}:{}", PrettyPrint::ToLocalized("LVL"), card.GetLevel()));
    const CardUpgradeCost cost = CardUpgradeCost::Of(card, *_math);
    _progress->SetValue(cost.Cards > 0 ? static_cast<float>(card.GetAmount()) / static_cast<float>(cost.Cards) : 1);
    _progressText->SetText(fmt::format("{}/{}", card.GetAmount(), cost.Cards));
    _promote->SetText(1, fmt::format("{}{}", SpriteTag(TokenSprite), Dimmed(std::to_string(cost.Price))));
    _promote->SetInteractable(cost.IsAffordable(card, *_currencies));
    _left->SetInteractable(_cardIndex > 0);
    _right->SetInteractable(_cardIndex >= 0 && _cardIndex < std::ssize(_availableCards) - 1);
    RedrawBonus();
}

// Without a boost for the card the text keeps what it had.
void EventContactInfoWindow::RedrawBonus() {
    const Boost* boost = _boosts->GetBoost(BoostSourceType::CharacterCardBoost, _card->GetId());
    if (!boost)
        return;
    const int level = _card->GetLevel();
    const float next = boost->GetCounter() != 0 || level <= 0 ? boost->GetNextBoostValue()
                                                              : boost->GetConfig().K * static_cast<float>(level + 1);
    _bonus->SetText(fmt::format("{}+{} {} {}", SpriteTag(CoinSprite), Percent(boost->GetBoostValue()),
                                SpriteTag("arrow"), Percent(next)));
}

// The copies and the tokens are checked again at the press: the tokens may have gone since the last redraw.
void EventContactInfoWindow::OnPromotePressed() {
    if (!_card)
        return;
    const CharacterCard& card = *_card;
    const CardUpgradeCost cost = CardUpgradeCost::Of(card, *_math);
    if (!cost.IsAffordable(card, *_currencies)) {
        Redraw();
        return;
    }
    _levelUp->SetActive(true);
    SoundEvents::Play(GameSoundType::UpgradeCardCharacter);
    _cardSystem->UpgradeCard(card.GetId(), cost.Cards);
    _currencies->SpendCurrency(GameParamType::Tokens, cost.Price, SpendCurrencyPlace::CharacterCardsWindow);
    Redraw();
    for (const BadgeNotificationType badge :
         {BadgeNotificationType::CharactersToUpgrade, BadgeNotificationType::ChatsToProceed,
          BadgeNotificationType::PhoneNotifications})
        _badges->UpdateBadges(badge);
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::UpgradeCharacterCard, card.GetId());
}

// Nothing past either end, nor from a card outside the list.
void EventContactInfoWindow::Step(int by) {
    const int next = _cardIndex + by;
    if (_cardIndex < 0 || next < 0 || next >= std::ssize(_availableCards))
        return;
    SetCharacterCard(*_availableCards[static_cast<std::size_t>(next)]);
}

void EventContactInfoWindow::OnChatPressed() {
    const std::optional<int> id = _card ? std::optional(_card->GetId()) : std::nullopt;
    Close();
    if (_windows->GetBaseWindow<ChatWindow>())
        _windows->OpenWindow<ChatWindow>({.CardId = id});
}

// An event's gallery is not sorted by character: it shows all of the event's photos.
void EventContactInfoWindow::OnGalleryPressed() {
    const bool hasCard = _card != nullptr;
    Close();
    if (hasCard && _windows->GetBaseWindow<GalleryWindow>())
        _windows->OpenWindow<GalleryWindow>({});
}

} // namespace tillside
