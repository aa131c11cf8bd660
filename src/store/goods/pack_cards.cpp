/*
 * Draws the cards that sell lists of rewards and hands bought packs to the goods system. DrawGoods
 * fills one RewardView per reward through the virtual DrawReward, so a subclass changes titles,
 * values or layout by overriding single steps. The sale card swaps its in-app when the sale's
 * status changes and tells by comparison with the default one whether it is on sale. The timed
 * card follows its in-app's countdown and answers a press with a window instead of a purchase.
 */
#include "store/goods/pack_cards.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "engine/base/numbers.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "store/goods/store_texts.h"
#include "store/ports/store_windows.h"
#include "store/purchases/starter_pack_sale_system.h"
#include "store/purchases/store_goods_system.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace tillside {

// Takes the id of the pack.

REGISTER_COMPONENT(PackStoreItemUi);
REGISTER_COMPONENT(BoxesPackStoreItemUi);
REGISTER_COMPONENT(RewardsPackStoreItemUi);
REGISTER_COMPONENT(PackStoreWithSaleItemUi);
REGISTER_COMPONENT(CustomStoreItemWithTimerUi);

namespace {

// Id 7 gives the token "PACK_VALUE_7".
std::string PackValueToken(int id) {
    return fmt::format("PACK_VALUE_{0}", id);
}

std::string GainText(const Reward& reward) {
    return "+" + PrettyPrint::ToFormattedStringToSpace(reward.Amount);
}

} // namespace

PackStoreItemUi::PackStoreItemUi() = default;

void PackStoreItemUi::DrawGoods() {
    _text1->SetText(PrettyPrint::ToLocalized(GetTitleToken()));
    const std::vector<Reward>& rewards = GetConfig().Rewards;
    // The template sets the limit: with four views and two rewards the last two views are hidden,
    // while with five rewards the fifth is not shown.
    for (size_t index = 0; index < _rewardViews.size(); ++index) {
        _rewardViews[index]->SetActive(index < rewards.size());
        if (index < rewards.size())
            DrawReward(*_rewardViews[index], rewards[index]);
    }
}

void PackStoreItemUi::DrawReward(RewardView& view, const Reward& reward) const {
    const RewardSpriteConfig* icons = _resources->GetRewardSpriteConfig(reward.Type);
    // A reward type without an icon row gets an empty sprite, for which RewardView switches its
    // image off.
    view.SetIcon(icons ? icons->Sprite1 : Sprite());
    view.SetTitle(PriceSprite(reward.Type));
    view.SetValue(GainText(reward));
}

// The two virtual hooks let a subclass change how its pack is granted without repeating the grant.
void PackStoreItemUi::Grant(InApp& bought) {
    _goods->GrantPack(bought, OpensBoxes(), CountedWith());
}

std::string RewardsPackStoreItemUi::GetTitleToken() const {
    return PackValueToken(GetConfig().Id);
}

std::string RewardsPackStoreItemUi::GetPriceText() const {
    return CoinPrice(GetConfig().Price);
}

void RewardsPackStoreItemUi::DrawReward(RewardView& view, const Reward& reward) const {
    if (reward.Type == GameParamType::MaxOfflineTime) {
        // The amount is in seconds: 5400 becomes 1.5 hours.
        const auto hours = static_cast<float>(TimeSpan::FromSeconds(reward.Amount).TotalHours());
        view.SetTitle("<sprite name=CycleDelay>");
        view.SetValue(
            BonusText("OFFLINE_BONUS", PrettyPrint::ToDecimalString(hours, "0.#") + PrettyPrint::ToLocalized("HH")));
    } else if (reward.Type == GameParamType::Boost) {
        // The reward's own amount only names the boost.
        view.SetTitle("<sprite name=Soft>");
        view.SetValue(BonusText("INCOME_BONUS", PrettyPrint::ToCountString(GetConfig().Amount) + "%"));
    } else {
        view.SetTitle(SpriteTag(EnumName(reward.Type)));
        view.SetValue(GainText(reward));
    }
}

PackStoreWithSaleItemUi::PackStoreWithSaleItemUi() = default;

void PackStoreWithSaleItemUi::OnWindowOpen() {
    // Dropping the old subscription first lets OnSaleStatusChanged call this again on an open
    // window without doubling the updates.
    OnWindowClose();
    if (DoubleProgressData* timer = _sale->GetSaleTimer(); timer && IsOnSale())
        timer->OnProgressUpdate.Add(this, &PackStoreWithSaleItemUi::UpdateTimer);
}

void PackStoreWithSaleItemUi::OnWindowClose() {
    if (DoubleProgressData* timer = _sale->GetSaleTimer())
        timer->OnProgressUpdate.RemoveAll(this);
}

void PackStoreWithSaleItemUi::Init() {
    PackStoreItemUi::Init();
    // Has to be kept before UpdateInApp, which may put the sale's in-app in its place and falls
    // back to this one. IsOnSale, the title and the old price all depend on it.
    _defaultInApp = GetInApp();
    _saleButton->SetCallback({this, &PackStoreWithSaleItemUi::OnPressedBuyButton});
    UpdateInApp(_sale->IsSaleActive());
    _sale->OnSaleStatusChanged.RemoveAll(this);
    _sale->OnSaleStatusChanged.Add(this, &PackStoreWithSaleItemUi::OnSaleStatusChanged);
}

bool PackStoreWithSaleItemUi::IsOnOffer() const {
    // Both in-apps must be unsold. The base checks the one shown now, so during a sale a default
    // pack that was already bought still takes the card off offer.
    return PackStoreItemUi::IsOnOffer() && !_defaultInApp->IsSoldOut();
}

void PackStoreWithSaleItemUi::DrawGoods() {
    PackStoreItemUi::DrawGoods();
    _button->SetActive(!IsOnSale());
    _saleButton->SetActive(IsOnSale());
    // Text 0 is the regular price and text 1 the sale's, since GetConfig() gives the in-app that
    // is current.
    _saleButton->SetText(0, CoinPrice(_defaultInApp->GetConfig().Price));
    _saleButton->SetText(1, CoinPrice(GetConfig().Price));
    _timerContainer->SetActive(IsOnSale() && _sale->GetSaleTimer());
    // No countdown gives -1 seconds, so this makes UpdateTimer write its text even when the time
    // left hasn't changed.
    _shownSeconds = -1;
    UpdateTimer();
}

std::string PackStoreWithSaleItemUi::GetTitleToken() const {
    // Named after the default pack, so that the title stays the same when the sale swaps the
    // in-app.
    return PackValueToken(_defaultInApp->GetId());
}

void PackStoreWithSaleItemUi::OnSaleStatusChanged(bool isSaleActive) {
    UpdateInApp(isSaleActive);
    // The in-app is swapped even when the card isn't running; just the drawing and the timer
    // subscription are skipped.
    if (!IsRunning())
        return;
    Redraw();
    // Subscribes to the timer or leaves it, according to the in-app that UpdateInApp has just set.
    OnWindowOpen();
}

void PackStoreWithSaleItemUi::UpdateInApp(bool isSaleActive) {
    // A sale whose id matches no in-app leaves the card on its default pack.
    InApp* onSale = isSaleActive ? _inApps->GetInAppById(_saleId) : nullptr;
    SetInApp(onSale ? *onSale : *_defaultInApp);
}

void PackStoreWithSaleItemUi::UpdateTimer() {
    const DoubleProgressData* timer = _sale->GetSaleTimer();
    // Rounded up, so 0.2 seconds left still shows as 1, and 0 appears when the time has run out. A
    // missing timer or a negative rest also gives 0.
    const int seconds = timer ? std::max(0, ToInt<int>(std::ceil(timer->GetLeftValue()))) : 0;
    // The progress may report many times a second, but the text is built anew just when the whole
    // second changes: 9.8 and 9.3 both give 10.
    if (std::exchange(_shownSeconds, seconds) != seconds)
        _timerText->SetText(TimeText(seconds));
}

CustomStoreItemWithTimerUi::CustomStoreItemWithTimerUi() = default;

void CustomStoreItemWithTimerUi::Redraw() {
    PackStoreItemUi::Redraw();
    // The only card that comes back, since its offer can be started later.
    SetActive(IsOfferActive());
}

void CustomStoreItemWithTimerUi::Tick(float /*deltaTime*/) {
    if (!IsOfferActive())
        return;
    if (GetInApp()->IsRunning())
        DrawTimer();
    else
        RedrawWithGroup();
}

bool CustomStoreItemWithTimerUi::IsOnOffer() const {
    // Replaces the base's sold-out check: here the config's Update flag and the offer's own state
    // decide.
    return GetConfig().Update && GetInApp()->IsOfferOpen();
}

void CustomStoreItemWithTimerUi::DrawGoods() {
    PackStoreItemUi::DrawGoods();
    std::string lines;
    for (const Reward& reward : GetConfig().Rewards)
        lines += (lines.empty() ? "" : "\n") + DescribeReward(reward);
    _rewardsText->SetText(lines);
    DrawTimer();
    DrawPreview();
}

// The card itself starts no payment; the window gets the pack's id to work with.
void CustomStoreItemWithTimerUi::OnPressedBuyButton() {
    _windows->OpenWindow<OverStuckOfferPackWindow>({.InAppId = GetConfig().Id});
}

void CustomStoreItemWithTimerUi::DrawTimer() {
    _timerText->SetText(Dimmed(ClockText(GetInApp()->GetTime())));
}

void CustomStoreItemWithTimerUi::DrawPreview() {
    for (const RemoteSpriteConfig& row : _balance->MainGame().RemoteSprites) {
        // The first matching row wins. The id is compared along with the type, as the table holds
        // sprites for other uses and other packs.
        if (row.Type == SpriteType::InAppPreview && row.AdditionalParam == GetConfig().Id) {
            _imageWithPreloaderView->SetSprite(row.SpriteEndPoint);
            return;
        }
    }
    // Without this, a card with no preview row would keep an image set by an earlier draw.
    _imageWithPreloaderView->Clear();
}

std::string CustomStoreItemWithTimerUi::DescribeReward(const Reward& reward) const {
    if (reward.Type == GameParamType::Collection) {
        // A collection is described by its size, not by the reward's amount: twelve photos with
        // its id count as 12.
        const auto photos = std::ranges::count(_tables->Photos, reward.Id, &PhotoConfig::CollectionId);
        return fmt::format("x{0} {1}", PrettyPrint::ToCountString(static_cast<double>(photos)),
                           PrettyPrint::ToLocalized("COLLECTION_PHOTOS"));
    }
    if (reward.Type == GameParamType::CharacterCards)
        return fmt::format("x{0} {1}", PrettyPrint::ToCountString(reward.Amount),
                           PrettyPrint::ToLocalized("CHARACTER_CARDS"));
    return fmt::format("{0}x{1}", PriceSprite(reward.Type), PrettyPrint::ToCountString(reward.Amount));
}

} // namespace tillside
