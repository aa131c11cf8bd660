/*
 * Shows one character card at a time and lets the player promote it, step to a neighbouring card,
 * or go on to its chat, gallery or large avatar. Open gathers the cards the arrows can reach and
 * passes the chosen one to ShowCard, which sets _card and _index; the drawing methods and button
 * handlers then work from these two. Redraw covers what a promotion changes, while the avatar, age
 * and preferences are drawn apart so that they can be swapped in the middle of a fade.
 * ContactCardRules settles the points on which kinds of level differ.
 */
#include "phone/contacts/contact_info_window.h"

#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "core/media/sound_events.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "engine/canvas/slider.h"
#include "phone/contacts/card_upgrade.h"
#include "phone/ports/gallery_windows.h"
#include "phone/ports/phone_windows.h"
#include "phone/ports/photo_viewer.h"
#include "screens/cards/card_looks.h"
#include "screens/widgets/animated_avatar_view.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "ui/ports/badge_factory.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(ContactInfoWindow);

namespace {

constexpr float FadeSeconds = 0.35F;
// Without the leading #, which the format strings in DrawCharacterInfo supply.
constexpr std::string_view InfoColor = "8dc534";

// Level 0 stands for a card not owned yet. Such cards, and those of other types, can still be
// opened directly, but the arrows do not lead to them.
bool IsSteppable(const CharacterCard& card) {
    const CharacterCardType type = card.GetConfig().Type;
    return card.GetLevel() > 0 && (type == CharacterCardType::WorkerGirl || type == CharacterCardType::ManagerGirl);
}

void SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
}

} // namespace

ContactInfoWindow::ContactInfoWindow() = default;

ContactInfoWindow::ContactInfoWindow(ContactCardRules rules) : _rules(rules) {}

void ContactInfoWindow::Init() {
    _promote->SetCallback({this, &ContactInfoWindow::OnPromotePressed});
    _left->SetCallback({this, [this] { Step(-1); }});
    _right->SetCallback({this, [this] { Step(1); }});
    _chat->SetCallback({this, &ContactInfoWindow::OnChatPressed});
    _gallery->SetCallback({this, &ContactInfoWindow::OnGalleryPressed});
    if (_avatarButton)
        _avatarButton->SetCallback({this, &ContactInfoWindow::OnAvatarPressed});
    BaseContactInfoWindow::Init();
}

void ContactInfoWindow::UpdateLocalization() {
    // Text 0 of the button is its caption; Redraw writes the price into text 1.
    _promote->SetText(0, Dimmed(PrettyPrint::ToLocalized("PROMOTE")));
    _promoteTip->SetText(PrettyPrint::ToLocalized("CHAR_LEVEL_UP_TIP"));
    // These two are kept as strings because DrawCharacterInfo joins them with each card's own
    // values.
    _ageLabel = PrettyPrint::ToLocalized("AGE");
    _preferencesLabel = PrettyPrint::ToLocalized("PREFERENCES");
    BaseContactInfoWindow::UpdateLocalization();
}

bool ContactInfoWindow::CanOpen(const WindowParams& params) {
    // Open dereferences the result of this Find without a check, so parameters that lack it have
    // to be refused here.
    return params.Find<BaseContactInfoWindow>() && BaseContactInfoWindow::CanOpen(params);
}

void ContactInfoWindow::Open(const WindowParams& params) {
    const ContactInfoParams& values = *params.Find<BaseContactInfoWindow>();
    // Built afresh at each opening, so that cards gained since the last one are included. It stays
    // fixed while the player steps, and _index is a position in it.
    _stepList.clear();
    for (const auto& card : _cards->GetCards()) {
        if (IsSteppable(*card))
            _stepList.push_back(card.get());
    }
    const CharacterCard* card = nullptr;
    // The card is named either by skin or by id. A skin that matches no card leaves null, and the
    // window then closes itself below. Opening by skin also turns off the refresh of the contacts
    // on closing.
    if (const CharacterSkin* skin = std::get_if<CharacterSkin>(&values.Card)) {
        const auto& cards = _cards->GetCards();
        const auto found =
            std::ranges::find_if(cards, [skin](const auto& each) { return each->GetConfig().Skin == *skin; });
        card = found == cards.end() ? nullptr : found->get();
        _refreshOnClose = false;
    } else {
        card = _cards->GetById(std::get<int>(values.Card));
        _refreshOnClose = values.RefreshContacts;
    }
    // Stays hidden during the opening; OnOpened brings it back.
    _bottom->SetActive(false);
    BaseContactInfoWindow::Open(params);
    if (!card) {
        Close();
        return;
    }
    ShowCard(*card);
}

void ContactInfoWindow::OnOpened() {
    BaseContactInfoWindow::OnOpened();
    _bottom->SetActive(true);
}

void ContactInfoWindow::Close() {
    BaseContactInfoWindow::Close();
    _bottom->SetActive(false);
    if (!_refreshOnClose)
        return;
    if (auto* contacts = _windows->GetWindow<BaseContactsWindow>())
        contacts->UpdateCards();
    _avatar->GetNode().SetScale(1);
    _card = nullptr;
}

void ContactInfoWindow::OnClosed() {
    BaseContactInfoWindow::OnClosed();
    // The pictures are dropped here and not in Close, and the level-up node that a promotion
    // switched on goes off with them.
    ClearAvatar();
    _levelUp->SetActive(false);
}

// A first card is drawn at once; a change of card fades the old one out and the new one in.
void ContactInfoWindow::ShowCard(const CharacterCard& card) {
    // Has to be read before _card is overwritten, as it tells a first card from a change.
    const bool change = _card != nullptr;
    _card = &card;
    DrawCardFrames(*_frame, *_frameBack, card.GetConfig().Quality, *_resources);
    // A card outside the list gets -1. This comes before Redraw, which sets the arrows by _index.
    const auto at = std::ranges::find(_stepList, &card);
    _index = at == _stepList.end() ? -1 : static_cast<int>(at - _stepList.begin());
    _name->SetText(CharacterName(card.GetId()));
    if (_quality)
        _quality->SetText(QualityNameOf(card));
    _avatar->SetGrey(card.GetLevel() == 0);
    // Runs at once even on a change: the name, level, price and arrows already belong to the new
    // card while the old avatar is still fading.
    Redraw();

    if (!change) {
        DrawAvatar();
        DrawCharacterInfo();
        return;
    }
    if (_animatedAvatar)
        _animatedAvatar->Clear();
    const auto fade = [this](float alpha) {
        SetAlpha(_avatar->GetImage(), alpha);
        SetAlpha(*_age, alpha);
        if (_animatedAvatar)
            SetAlpha(_animatedAvatar->GetPreviewImage(), alpha);
        SetAlpha(*_preferences, alpha);
    };
    // Quick steps can start a change while the last one is still running. Without this, two
    // sequences would set the same alphas against each other.
    _avatarFade.Kill();
    _avatarFade = Sequence(this)
                      .Append(Tweens::Float(this, 1, 0, FadeSeconds / 2, fade).SetEase(Ease::Linear))
                      .AppendCallback({this,
                                       [this] {
                                           // The swap happens at alpha 0, between the two halves,
                                           // so it is not seen. It draws whatever _card is at that
                                           // moment.
                                           ClearAvatar();
                                           DrawAvatar();
                                           DrawCharacterInfo();
                                       }})
                      .Append(Tweens::Float(this, 0, 1, FadeSeconds / 2, fade).SetEase(Ease::Linear));
}

void ContactInfoWindow::DrawCharacterInfo() {
    const CharacterCardConfig& config = _card->GetConfig();
    _age->SetText(fmt::format("{}: <color=#{}>{}", _ageLabel, InfoColor, config.Age));
    _preferences->SetText(
        fmt::format("{}: <color=#{}>{}", _preferencesLabel, InfoColor, PrettyPrint::ToLocalized(config.Preferences)));
}

void ContactInfoWindow::DrawAvatar() {
    if (_animatedAvatar) {
        // Exactly one of the two avatar nodes is active. A card that is not owned shows the still
        // picture even if its config has an animated one.
        const bool animated = _card->GetLevel() > 0 && _card->GetConfig().IsAnimatedAvatar;
        _animatedAvatar->GetNode().SetActive(animated);
        _avatar->GetNode().SetActive(!animated);
        if (animated) {
            _animatedAvatar->ShowAnimatedAvatar(_card->GetConfig().Skin);
            return;
        }
    }
    const std::string source = ShippedOrRemote(fmt::format("Character_{}", _card->GetId()), *_resources, *_balance);
    // Clearing keeps the previous card's picture from staying under the new name.
    if (source.empty())
        _avatar->Clear();
    else
        _avatar->SetSprite(source);
}

void ContactInfoWindow::ClearAvatar() {
    _avatar->Clear();
    if (_animatedAvatar)
        _animatedAvatar->Clear();
}

void ContactInfoWindow::Redraw() {
    const CharacterCard& card = *_card;
    _level->SetText(fmt::format("{}:{}", PrettyPrint::ToLocalized("LVL"), card.GetLevel()));
    const CardUpgradeCost cost = CardUpgradeCost::Of(card, *_math);
    const float noCopiesNeeded = _rules.FullBarWithoutCopies ? 1 : 0;
    // 3 copies of 4 fill the bar to 0.75. The value is not capped here: 6 of 4 passes on 1.5. A
    // cost of 0 goes to the rule instead of being divided by.
    _progress->SetValue(cost.Cards > 0 ? static_cast<float>(card.GetAmount()) / static_cast<float>(cost.Cards)
                                       : noCopiesNeeded);
    _progressText->SetText(fmt::format("{}/{}", card.GetAmount(), cost.Cards));
    _promote->SetText(1, fmt::format("{}{}", SpriteTag(_rules.Tokens), Dimmed(std::to_string(cost.Price))));
    _promote->SetInteractable(cost.IsAffordable(card, *_currencies));
    _left->SetInteractable(_index > 0);
    // With 4 cards in the list, index 3 switches the right arrow off, and -1 leaves it on if the
    // rules allow stepping in. The signed std::ssize matters for an empty list: -1 < -1 is false,
    // where an unsigned size would wrap round. Step repeats these limits, so the two must change
    // together.
    _right->SetInteractable((_index >= 0 || _rules.StepsInFromOutside) && _index < std::ssize(_stepList) - 1);
    RedrawBonus();
}

// Without a boost for the card the text keeps what it had.
void ContactInfoWindow::RedrawBonus() {
    const Boost* boost = _boosts->GetBoost(BoostSourceType::CharacterCardBoost, _card->GetId());
    if (!boost)
        return;
    const float factor = boost->GetConfig().K;
    const int level = _card->GetLevel();
    const float now = _rules.BonusFromBoost ? boost->GetBoostValue() : factor * static_cast<float>(level);
    // With a factor of 0.05 at level 3 and the counter at 0, the next bonus is 0.05 * 4 = 0.2,
    // against 0.15 now. With any other counter, or below level 1, the boost gives its own next
    // value.
    const float next =
        level >= 1 && boost->GetCounter() == 0 ? factor * static_cast<float>(level + 1) : boost->GetNextBoostValue();
    _bonus->SetText(fmt::format("{}+{} {} {}", SpriteTag(_rules.Coins), PrettyPrint::ToPercentageString(now),
                                SpriteTag("arrow"), PrettyPrint::ToPercentageString(next)));
}

void ContactInfoWindow::OnPromotePressed() {
    if (!_card)
        return;
    const CharacterCard& card = *_card;
    const CardUpgradeCost cost = CardUpgradeCost::Of(card, *_math);
    if (!cost.IsAffordable(card, *_currencies)) {
        // Brings the button back in line with what the player can pay now.
        Redraw();
        return;
    }
    _levelUp->SetActive(true);
    SoundEvents::Play(GameSoundType::UpgradeCardCharacter);
    const int levelBefore = card.GetLevel();
    // The cost was worked out before the upgrade and is held by value, so the tokens taken next
    // are still the price of the level being left. Calling CardUpgradeCost::Of after this line
    // could give the price of the following level.
    _cardSystem->UpgradeCard(card.GetId(), cost.Cards);
    _currencies->SpendCurrency(GameParamType::Tokens, cost.Price, SpendCurrencyPlace::CharacterCardsWindow);
    Redraw();
    if (levelBefore <= 0)
        DrawAvatar();
    for (const BadgeNotificationType badge :
         {BadgeNotificationType::CharactersToUpgrade, BadgeNotificationType::ChatsToProceed,
          BadgeNotificationType::PhoneNotifications})
        _badges->UpdateBadges(badge);
    if (_rules.RecountsCollection)
        _badges->UpdateBadges(BadgeNotificationType::Collection);
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::UpgradeCharacterCard, card.GetId());
}

// A card outside the list stands before its first one, where the rules let it step in.
void ContactInfoWindow::Step(int by) {
    // From -1 a step of 1 leads to 0, the first card. A step of -1 is refused both there and at 0,
    // as is a step past the last card.
    const int next = _index + by;
    if ((_index < 0 && !_rules.StepsInFromOutside) || (by < 0 && _index <= 0) || next < 0 ||
        next >= std::ssize(_stepList))
        return;
    ShowCard(*_stepList[static_cast<std::size_t>(next)]);
}

// Where a level has no chat or gallery, the buttons only close the card.
void ContactInfoWindow::OnChatPressed() {
    // The id is copied before Close, which can reset _card. Without a card the chat still opens,
    // with no id, while the gallery does not open.
    const std::optional<int> id = _card ? std::optional(_card->GetId()) : std::nullopt;
    Close();
    if (_windows->GetBaseWindow<ChatWindow>())
        _windows->OpenWindow<ChatWindow>({.CardId = id});
}

void ContactInfoWindow::OnGalleryPressed() {
    const std::optional<int> id = _card ? std::optional(_card->GetId()) : std::nullopt;
    Close();
    if (!id || !_windows->GetBaseWindow<GalleryWindow>())
        return;
    if (_rules.GalleryByCharacter)
        _windows->OpenWindow<GalleryWindow>({.CharacterId = id});
    else
        _windows->OpenWindow<GalleryWindow>({});
}

void ContactInfoWindow::OnAvatarPressed() {
    if (!_card || !_card->GetConfig().IsAnimatedAvatar)
        return;
    // Paused while the viewer is up. If the viewer does not open, no Closed event will follow, so
    // the animation is resumed right here.
    _animatedAvatar->PauseAnimation();
    if (!_windows->OpenWindow<PhotoViewerWindow>({.AvatarOf = _card->GetConfig()})) {
        _animatedAvatar->PlayAnimation();
        return;
    }
    _windows->GetBaseWindow<PhotoViewerWindow>()->Closed.Add(this, &ContactInfoWindow::OnViewerClosed);
}

void ContactInfoWindow::OnViewerClosed(BaseWindow& viewer) {
    // The subscription lasts for one viewing; left in place, it would be added again at the next
    // press and also answer closings of a viewer opened from elsewhere.
    viewer.Closed.Remove(this, &ContactInfoWindow::OnViewerClosed);
    _animatedAvatar->PlayAnimation();
}

} // namespace tillside
