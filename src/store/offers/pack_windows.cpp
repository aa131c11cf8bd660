/*
 * Sells packs through windows that share one flow of taking, showing, buying and closing. CanOpen
 * takes a pack and holds it, Open subscribes to purchases and to a countdown and paints the pack,
 * and the buy button starts a purchase that ends in Grant. Close undoes the subscriptions and
 * releases the hold, but leaves _id and _inApp as they were. The derived windows differ in where
 * the id comes from, which countdown they follow and how they list the rewards.
 */
#include "store/offers/pack_windows.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/resources/game_resources.h"
#include "core/state/double_progress_data.h"
#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "economy/ports/resource_flights.h"
#include "engine/base/strings.h"
#include "engine/text/text.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "screens/widgets/video_player_ui_view.h"
#include "store/goods/reward_view.h"
#include "store/goods/store_texts.h"
#include "store/offers/offer_countdown.h"
#include "store/offers/pack_buttons.h"
#include "store/ports/store_windows.h"
#include "store/ports/temporary_offers_system.h"
#include "store/purchases/in_app_reward_system.h"
#include "store/purchases/purchase_bubbles.h"
#include "ui/elements/base_game_play_element.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <algorithm>
#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(OfferPackWindow);
REGISTER_COMPONENT(OverStuckOfferPackWindow);
REGISTER_COMPONENT(TemporaryOfferWindow);
REGISTER_COMPONENT(StarterPackWindow);

BasePackWindow::BasePackWindow() = default;

void BasePackWindow::Init() {
    _button->SetCallback({this, &BasePackWindow::OnPressedBuy});
    BaseWindow::Init();
}

void BasePackWindow::UpdateLocalization() {
    BaseWindow::UpdateLocalization();
    if (_inApp)
        _title->SetText(PrettyPrint::ToLocalized(GetTitleToken()));
}

std::string BasePackWindow::GetTitleToken() const {
    // Pack 12, for example, looks up STARTER_PACK_TITLE_12.
    return fmt::format("STARTER_PACK_TITLE_{0}", _id);
}

void BasePackWindow::Close() {
    _inApps->OnPurchased.Remove(this, &BasePackWindow::OnPurchased);
    // A null art stops the film and also outdates a request that is still loading.
    TrySetAnimatedBack(nullptr);
    // Released before the base closes the window, so that whoever reacts to the closing can
    // already offer this window another pack, as OfferPacksSystem does with its second one.
    _holdsPack = false;
    BaseWindow::Close();
}

bool BasePackWindow::TakePack(int id) {
    // While 7 is held, asking for 7 succeeds again and asking for 9 fails with nothing changed.
    // Without a hold any id is taken, even one that no pack has; _inApp is then null, so callers
    // must check GetInApp.
    if (_holdsPack && id != _id)
        return false;
    _id = id;
    _inApp = _inApps->GetInAppById(id);
    return true;
}

bool BasePackWindow::HoldPack(bool willOpen) {
    // A no doesn't release an earlier hold: a window that already shows its pack keeps it when a
    // second request to open is turned down. Only Close releases it.
    _holdsPack = _holdsPack || willOpen;
    return willOpen;
}

void BasePackWindow::ListenToPurchases() {
    // Removing first leaves one subscription however often the window is opened, so one purchase
    // causes one redraw.
    _inApps->OnPurchased.Remove(this, &BasePackWindow::OnPurchased);
    _inApps->OnPurchased.Add(this, &BasePackWindow::OnPurchased);
}

const RemoteSpriteConfig* BasePackWindow::FindArt() const {
    const auto& rows = _balance->MainGame().RemoteSprites;
    const auto art = std::ranges::find_if(rows, [&](const RemoteSpriteConfig& row) {
        return row.Type == SpriteType::InAppOffer && row.AdditionalParam == _id;
    });
    // The pointer leads into the balance table and isn't owned here; null means that the pack has
    // no offer art.
    return art != rows.end() ? &*art : nullptr;
}

void BasePackWindow::OnPressedBuy() {
    if (_inApp)
        _inApps->Purchase(*_inApp, InAppPlacement::StarterPack, {this, &BasePackWindow::Grant});
}

void BasePackWindow::Repaint() {
    const RemoteSpriteConfig* art = FindArt();
    std::ignore = _imageWithPreloader->SetSprite(art ? art->SpriteEndPoint : "");
    TrySetAnimatedBack(art);
    RedrawPurchaseButton();
    // Needs a pack: _inApp is used without a check, so CanOpen has to turn down ids that have
    // none.
    const InAppsConfig& row = _inApp->GetConfig();
    // The title is filled again only at the end, so it stays empty for a row that hides its text
    // and for a window without a rewards text.
    _title->SetText("");
    if (!_rewardsText)
        return;
    _rewardsText->SetText("");
    if (_rewardsTitleText)
        _rewardsTitleText->SetActive(!row.HideText);
    if (row.HideText)
        return;
    std::string lines;
    for (const Reward& reward : row.Rewards)
        lines += (lines.empty() ? "" : "\n") + DescribeReward(reward);
    _title->SetText(PrettyPrint::ToLocalized(row.ItemName));
    _rewardsText->SetText(lines);
}

void BasePackWindow::TrySetAnimatedBack(const RemoteSpriteConfig* art) {
    if (!_videoPlayerUiView)
        return;
    const bool animated = art && !art->AnimationUri.empty();
    _videoPlayerUiView->GetNode().SetActive(animated);
    // Counted up also when there is no film to play, so that an older request can't hide the view
    // after the art has changed. It must come before PlayFilm, which notes the number.
    ++_filmRequest;
    if (animated)
        std::ignore = PlayFilm(art->AnimationUri);
    else
        _videoPlayerUiView->Clear();
}

// The address is taken by value, because the coroutine can outlive the art row's use in the
// caller.
Task<> BasePackWindow::PlayFilm(std::string endPoint) {
    const int request = _filmRequest;
    const bool shown = co_await _videoPlayerUiView->ShowVideoByUri(std::move(endPoint));
    // If film 1 fails after film 2 was asked for, 1 no longer equals _filmRequest and the view is
    // left to film 2. Only a failure of the latest film switches it off.
    if ((!shown || _videoPlayerUiView->GetPlayer().HasFailed()) && request == _filmRequest)
        _videoPlayerUiView->GetNode().SetActive(false);
}

void BasePackWindow::RedrawPurchaseButton() {
    // The news that the store is available can come before the window has taken any pack.
    if (!_inApp)
        return;
    _button->SetText(fmt::format("<sprite name=TavokiCoin> {0}", Dimmed(std::to_string(_inApp->GetConfig().Price))));
    _button->SetInteractable(_inApps->IsAvailable());
    if (_inApps->IsAvailable())
        _button->DisableWait();
    else
        _button->EnableWait();
}

void BasePackWindow::UpdateTimer() {
    SetTimerText(_inApp->GetTime());
    // The check for a closed window keeps a late tick from closing it a second time.
    if (_inApp->GetTime() <= 0 && !IsClosed())
        Close();
}

void BasePackWindow::SetTimerText(double seconds) {
    _timer->SetText(PrettyPrint::ToTimeStr(seconds, OfferCountdownStyle));
}

// Another card or window may have sold the same pack.
void BasePackWindow::OnPurchased(int id, bool result) {
    if (result && _inApp && id == _inApp->GetId() && !IsClosed())
        Repaint();
}

void BasePackWindow::Grant(InApp& bought) {
    // Works from the pack that was bought and not from _inApp, since the window may have closed or
    // taken another pack while the purchase ran.
    const std::vector<Reward>& rewards = bought.GetConfig().Rewards;
    _rewards->GrantPaidRewards(rewards, GetGrantPlace());
    const ResourceFlight flight = PurchaseFlight(_button->GetNode().GetPosition().XY());
    for (const Reward& reward : rewards) {
        // A copy for each reward, so that the icon and target set for character cards don't carry
        // over to the next one.
        ResourceFlight from = flight;
        if (reward.Type == GameParamType::CharacterCards) {
            from.Icon = _resources->GetAvatarIconSprite(reward.Id);
            from.RandomOffset = 0;
            if (const BaseGamePlayElement* phone = _windows->GetGamePlayElement(GamePlayElement::PhoneButton))
                from.Target = phone->GetNode().GetPosition().XY();
        }
        _bubbles->SpawnResourceBubble(reward.Type, reward.Amount, from);
    }
    // One purchase is used up only after the rewards have been handed out. The HUD buttons of the
    // pack are then hidden, whichever window sold it.
    bought.Change();
    for (BaseGamePlayElement* button : _windows->GetGamePlayElements(GamePlayElement::InAppPackButton)) {
        if (auto* pack = dynamic_cast<PackMainWindowButton*>(button); pack && pack->GetId() == bought.GetId())
            pack->Hide();
    }
    PlaySound(GameSoundType::RewardReceive);
    // If pack 7 was bought and the window shows 9 by now, it stays open.
    if (!IsClosed() && _inApp == &bought)
        Close();
}

std::string BasePackWindow::DescribeReward(const Reward& reward) const {
    if (reward.Type == GameParamType::Collection) {
        // A collection is described by the number of its photos in the level tables, not by the
        // reward's amount: six matching photos give x6.
        const auto photos = std::ranges::count(_tables->Photos, reward.Id, &PhotoConfig::CollectionId);
        return fmt::format("x{0} {1}", photos, PrettyPrint::ToLocalized("COLLECTION_PHOTOS"));
    }
    if (reward.Type == GameParamType::CharacterCards)
        return fmt::format("x{0} {1}", reward.Amount, PrettyPrint::ToLocalized("CHARACTER_CARDS"));
    // Other rewards show an icon instead of a word, so the lower-cased name of the type has to
    // match a sprite.
    return fmt::format("{0}x{1}", SpriteTag(ToLower(EnumName(reward.Type))), reward.Amount);
}

bool OfferPackWindow::CanOpen(const WindowParams& params) {
    const OfferPackParams* pack = FindParams(params);
    // TakePack has to come before the checks below, as GetInApp and FindArt both work on the id
    // that it stores.
    if (!_flags->Has(GameFlag::TutorialFinished) || !pack || !TakePack(pack->InAppId))
        return false;
    const InApp* inApp = GetInApp();
    // The time counts only for rows with Update set; a pack without it can open at zero. One
    // without art is refused, as the art is what the window shows.
    if (!inApp || inApp->GetCount() < 1 || (inApp->GetConfig().Update && inApp->GetTime() <= 0) || !FindArt())
        return false;
    // The hold comes last, so a pack refused above doesn't block the window for others.
    return HoldPack(BaseWindow::CanOpen(params));
}

void OfferPackWindow::Open(const WindowParams& params) {
    Listen();
    BaseWindow::Open(params);
    Repaint();
}

void OfferPackWindow::ForceOpen(const WindowParams& params) {
    Listen();
    BaseWindow::ForceOpen(params);
    Repaint();
}

void OfferPackWindow::Close() {
    if (InApp* inApp = GetInApp())
        inApp->UpdateEvent.Remove(this, &OfferPackWindow::UpdateTimer);
    BasePackWindow::Close();
}

const OfferPackParams* OfferPackWindow::FindParams(const WindowParams& params) const {
    // Parameters are looked up by window type, which is why the derived window overrides this to
    // find those passed under its own.
    return params.Find<OfferPackWindow>();
}

void OfferPackWindow::Listen() {
    ListenToPurchases();
    GetInApp()->UpdateEvent.Add(this, &OfferPackWindow::UpdateTimer);
    // Shown for the same rows whose time CanOpen checks; the others have no countdown to display.
    _timerContainer->SetActive(GetInApp()->GetConfig().Update);
    UpdateTimer();
}

const OfferPackParams* OverStuckOfferPackWindow::FindParams(const WindowParams& params) const {
    return params.Find<OverStuckOfferPackWindow>();
}

bool TemporaryOfferWindow::CanOpen(const WindowParams& params) {
    const OfferPackParams* pack = params.Find<TemporaryOfferWindow>();
    if (!pack || !TakePack(pack->InAppId))
        return false;
    // Set only after TakePack has agreed, so a request for a different pack can't swap the
    // countdown under an open window.
    _countdown = _offers->GetProgressForOffer(pack->InAppId);
    return HoldPack(_flags->Has(GameFlag::TutorialFinished) && _countdown && GetInApp() &&
                    _offers->IsOfferActive(pack->InAppId));
}

void TemporaryOfferWindow::Open(const WindowParams& params) {
    ListenToPurchases();
    _countdown->OnProgressUpdate.Add(this, &TemporaryOfferWindow::UpdateOfferTimer);
    _countdown->OnProgressCompleted.Add(this, &TemporaryOfferWindow::Close);
    BaseWindow::Open(params);
    Repaint();
}

void TemporaryOfferWindow::Close() {
    // The countdown is null if no offer has been taken yet. It isn't cleared here, and the next
    // successful TakePack replaces it.
    if (_countdown) {
        _countdown->OnProgressUpdate.Remove(this, &TemporaryOfferWindow::UpdateOfferTimer);
        _countdown->OnProgressCompleted.Remove(this, &TemporaryOfferWindow::Close);
    }
    BasePackWindow::Close();
}

void TemporaryOfferWindow::Repaint() {
    BasePackWindow::Repaint();
    UpdateOfferTimer();
}

void TemporaryOfferWindow::UpdateOfferTimer() {
    SetTimerText(_countdown->GetLeftValue());
    // Repaint comes through here too, so an offer that is already over when the window is painted
    // closes it without waiting for an event.
    if (_countdown->IsProgressCompleted() && !IsClosed())
        Close();
}

void StarterPackWindow::Init() {
    // The id comes from the scene, and taking it this early lets GetId answer before the first
    // opening; the HUD button and OfferPacksSystem find the window by it. Nothing is held yet.
    TakePack(_packId);
    // Set once, because this window keeps one pack and its Repaint doesn't touch the art.
    if (const RemoteSpriteConfig* art = FindArt())
        std::ignore = GetArt().SetSprite(art->SpriteEndPoint);
    BasePackWindow::Init();
}

std::string StarterPackWindow::GetTitleToken() const {
    return _titleToken.empty() ? BasePackWindow::GetTitleToken() : _titleToken;
}

bool StarterPackWindow::CanOpen(const WindowParams& params) {
    const InApp* inApp = GetInApp();
    // HoldPack is reached only if the checks before it pass, so an unavailable pack is never held.
    return _flags->Has(GameFlag::TutorialFinished) && inApp && inApp->GetCount() != 0 && inApp->GetTime() != 0 &&
           HoldPack(BaseWindow::CanOpen(params));
}

void StarterPackWindow::Open(const WindowParams& params) {
    ListenToPurchases();
    GetInApp()->UpdateEvent.Add(this, &StarterPackWindow::UpdateTimer);
    // The reward lines and the timer are filled in before the base opens the window.
    Repaint();
    UpdateTimer();
    BaseWindow::Open(params);
}

void StarterPackWindow::Close() {
    if (InApp* inApp = GetInApp())
        inApp->UpdateEvent.Remove(this, &StarterPackWindow::UpdateTimer);
    BasePackWindow::Close();
}

void StarterPackWindow::Repaint() {
    RedrawPurchaseButton();
    const std::vector<Reward>& rewards = GetInApp()->GetConfig().Rewards;
    for (std::size_t index = 0; index < _rewards.size(); ++index) {
        RewardView& view = *_rewards[index];
        // Views beyond the rewards are switched off: with four views and three rewards the fourth
        // goes. With five rewards the fifth gets no line here, though Grant still hands it out.
        view.SetActive(index < rewards.size());
        if (index >= rewards.size())
            continue;
        const Reward& reward = rewards[index];
        const bool cards = reward.Type == GameParamType::CharacterCards;
        // Five cards read x5, and five of anything else +5.
        view.SetValue(fmt::format("{0}{1}", cards ? "x" : "+", reward.Amount));
        view.SetTitle(cards ? GetCardsTitle(reward) : PrettyPrint::ToLocalized(ToUpper(EnumName(reward.Type))));
    }
}

std::string StarterPackWindow::GetCardsTitle(const Reward& reward) const {
    // The reward names a card, but the line shows that card's quality. An id missing from the
    // table leaves the title empty.
    const auto card = std::ranges::find(_tables->CharacterCards, reward.Id, &CharacterCardConfig::CardId);
    if (card == _tables->CharacterCards.end())
        return "";
    switch (card->Quality) {
    case Quality::Common: return PrettyPrint::ToLocalized("COMMON");
    case Quality::Rare: return PrettyPrint::ToLocalized("RARE");
    case Quality::Epic: return PrettyPrint::ToLocalized("EPIC");
    case Quality::Legendary: return PrettyPrint::ToLocalized("LEGENDARY");
    default: return "Cards";
    }
}

} // namespace tillside
