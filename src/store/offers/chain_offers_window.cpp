/*
 * Draws the running chain offer in a window, one item per step, and keeps a HUD button that opens
 * it. The steps belong to the chain offers system; the items only hold pointers into its list. A
 * press goes from an item through the window to the system, which answers with events that redraw
 * the items and send the goods flying. The window and the HUD button listen to the same countdown
 * and go away when it completes.
 */
#include "store/offers/chain_offers_window.h"

#include "core/resources/game_resources.h"
#include "core/state/double_progress_data.h"
#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "economy/ports/resource_flights.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "store/goods/store_texts.h"
#include "store/offers/chain_offers_system.h"
#include "store/offers/offer_countdown.h"
#include "store/purchases/in_app_system.h"
#include "ui/buttons/base_button.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(ChainOfferRewardUiView);
REGISTER_COMPONENT(ChainOfferItemUiView);
REGISTER_COMPONENT(ChainOffersWindow);
REGISTER_COMPONENT(ChainOfferMainButton);

namespace {

constexpr int BubbleScatter = 20;

} // namespace

void ChainOfferRewardUiView::ShowReward(const Reward& reward, Sprite rewardImage) {
    SetActive(true);
    _rewardImage->SetSprite(rewardImage);
    _rewardAmountText->SetText(fmt::format("x{0}", PrettyPrint::ToCountString(reward.Amount)));
}

void ChainOfferItemUiView::Init() {
    _button->SetCallback({this, &ChainOfferItemUiView::OnPressed});
    Hide();
}

void ChainOfferItemUiView::Hide() {
    SetActive(false);
    _obtainedContainer->SetActive(false);
}

// Keeps the step's address, not a copy, so the system's list must stay in place while the item
// points into it.
void ChainOfferItemUiView::Show(const ChainOfferData& data, bool isLastOffer, bool isLocked) {
    _arrowContainer->SetActive(!isLastOffer);
    SetActive(true);
    _data = &data;
    Redraw(isLocked);
}

void ChainOfferItemUiView::Redraw(bool isLocked) {
    if (!_data) {
        SetActive(false);
        return;
    }
    const ChainOfferRewardsConfig& step = *_data->Config;
    for (std::size_t index = 0; index < _rewardUiViews.size(); ++index) {
        // Views beyond the step's rewards are hidden: with three views and two rewards, index 2
        // is. Rewards beyond the views aren't drawn.
        if (index >= _data->Rewards.size()) {
            _rewardUiViews[index]->HideReward();
            continue;
        }
        // Icon names pair with rewards by index. A missing or empty name gives an empty sprite,
        // and the amount still shows.
        const bool named = index < step.RewardIconNames.size() && !step.RewardIconNames[index].empty();
        _rewardUiViews[index]->ShowReward(_data->Rewards[index],
                                          named ? _resources->GetSprite(step.RewardIconNames[index]) : Sprite{});
    }
    _obtainedContainer->SetActive(_data->IsBought);
    _button->GetNode().SetActive(!_data->IsBought);
    _button->SetText(ButtonText(isLocked));
    const ChainOfferType look = _data->IsBought ? ChainOfferType::Disabled : step.RewardType;
    if (const ChainOfferViewConfig* config = _resources->GetChainOfferViewConfig(look))
        _button->SetColors(Color::Clear(), config->ButtonBackColor, config->ButtonFrontColor);
}

// A paid step shows its price only when the level sells its pack.
std::string ChainOfferItemUiView::ButtonText(bool isLocked) const {
    const std::string lock = isLocked ? SpriteTag("lock") : "";
    // Every type but InAppReward reads as free.
    if (_data->Config->RewardType != ChainOfferType::InAppReward)
        return lock + Dimmed(PrettyPrint::ToLocalized("FREE"));
    const InApp* pack = _chainOffers->GetStepInApp(*_data->Config);
    return lock + Dimmed(pack ? CoinPrice(pack->GetConfig().Price) : "");
}

void ChainOfferItemUiView::OnPressed() {
    // A locked step still passes its press on, so that the window can tell the player why it can't
    // be taken.
    if (_data && !_data->IsBought)
        OnButtonClicked(*this);
}

void ChainOffersWindow::Init() {
    for (ChainOfferItemUiView* view : _itemUiViews) {
        view->Init();
        view->OnButtonClicked.Add(this, &ChainOffersWindow::OnStepClicked);
    }
    BaseWindow::Init();
}

void ChainOffersWindow::UpdateLocalization() {
    BaseWindow::UpdateLocalization();
    _needToBuyPreviousStr = PrettyPrint::ToLocalized("BUY_PREVIOUS_OFFER_MSG");
    // A closed window skips the title, since Open sets it anyway.
    if (const ChainOfferConfig* offer = _chainOffersSystem->CurrentOffer(); offer && !IsClosed())
        _titleText->SetText(PrettyPrint::ToLocalized(offer->Title));
}

// The offer stays the level's after its end, but its window doesn't open then.
bool ChainOffersWindow::CanOpen(const WindowParams& params) {
    const DoubleProgressData* progress = _chainOffersSystem->GetOfferProgress();
    return _chainOffersSystem->CurrentOffer() && progress && !progress->IsProgressCompleted() &&
           BaseWindow::CanOpen(params);
}

// Reads the offer and its countdown without null checks, so the conditions of CanOpen must hold
// here.
void ChainOffersWindow::Open(const WindowParams& params) {
    BaseWindow::Open(params);
    _scrollRect->SetNormalizedPosition({0, 1});
    _titleText->SetText(PrettyPrint::ToLocalized(_chainOffersSystem->CurrentOffer()->Title));
    Redraw();
    // The pointer is kept so that Close unsubscribes from the very object subscribed to here,
    // whatever the system returns by then.
    _offerProgress = _chainOffersSystem->GetOfferProgress();
    _offerProgress->OnProgressUpdate.Add(this, &ChainOffersWindow::UpdateTimer);
    _offerProgress->OnProgressCompleted.Add(this, &ChainOffersWindow::UpdateTimer);
    UpdateTimer();
    _chainOffersSystem->OnStepTaken.Add(this, &ChainOffersWindow::OnStepTaken);
    _chainOffersSystem->OnStepsChanged.Add(this, &ChainOffersWindow::Redraw);
}

void ChainOffersWindow::Close() {
    // Null when the window has no countdown to leave, so closing without a prior opening skips
    // this part.
    if (_offerProgress) {
        _offerProgress->OnProgressUpdate.Remove(this, &ChainOffersWindow::UpdateTimer);
        _offerProgress->OnProgressCompleted.Remove(this, &ChainOffersWindow::UpdateTimer);
        _offerProgress = nullptr;
    }
    _chainOffersSystem->OnStepTaken.Remove(this, &ChainOffersWindow::OnStepTaken);
    _chainOffersSystem->OnStepsChanged.Remove(this, &ChainOffersWindow::Redraw);
    BaseWindow::Close();
}

void ChainOffersWindow::Redraw() {
    const std::vector<ChainOfferData>& steps = _chainOffersSystem->GetOffersData();
    for (std::size_t index = 0; index < _itemUiViews.size(); ++index) {
        ChainOfferItemUiView& view = *_itemUiViews[index];
        if (index >= steps.size()) {
            view.Hide();
            continue;
        }
        // The last step gets no arrow: with five steps, index 4 gives 4 + 1 == 5.
        view.Show(steps[index], index + 1 == steps.size(), _chainOffersSystem->IsOfferLocked(*steps[index].Config));
    }
    const Sprite banner = _resources->GetSprite(_chainOffersSystem->CurrentOffer()->BannerName);
    _bannerImage->SetSprite(banner);
    // Without a banner sprite the image is hidden, and the preloader, if the layout has one, shows
    // in its place.
    _bannerImage->GetNode().SetActive(static_cast<bool>(banner));
    if (_preloader)
        _preloader->SetActive(!banner);
}

void ChainOffersWindow::UpdateTimer() {
    if (!_offerProgress)
        return;
    _timerText->SetText(PrettyPrint::ToTimeStr(_offerProgress->GetLeftValue(), OfferCountdownStyle));
    // Serves both countdown events, so the final text is written first and then the window closes
    // itself.
    if (_offerProgress->IsProgressCompleted() && !IsClosed())
        Close();
}

void ChainOffersWindow::OnStepClicked(ChainOfferItemUiView& view) {
    // The order matters: while another step is under way a press is dropped silently, even on a
    // locked step, and only then does a locked one get its message.
    if (_chainOffersSystem->IsStepInProgress())
        return;
    const ChainOfferRewardsConfig& step = *view.GetData()->Config;
    if (_chainOffersSystem->IsOfferLocked(step)) {
        _messageFactory->SpawnMessage(_needToBuyPreviousStr);
        return;
    }
    _chainOffersSystem->TakeStep(step.OfferID);
}

// The goods fly from the step's button.
void ChainOffersWindow::OnStepTaken(const ChainOfferData& step) {
    for (ChainOfferItemUiView* view : _itemUiViews) {
        // Matches by address, which works only if the event passes the element of the system's
        // list and not a copy of it.
        if (view->GetData() != &step)
            continue;
        const ResourceFlight flight{.Position = view->GetButton().GetNode().GetPosition().XY(),
                                    .RandomOffset = BubbleScatter};
        for (const Reward& reward : step.Rewards)
            _resourceBubbleFactory->SpawnResourceBubble(reward.Type, reward.Amount, flight);
    }
}

ChainOfferMainButton::ChainOfferMainButton() = default;

void ChainOfferMainButton::InitGameLogic() {
    Deactivate();
}

void ChainOfferMainButton::InitSceneObjects() {
    // If the store is already open the flag won't be awaited; otherwise the button stays off until
    // it is set.
    if (_flags->Has(GameFlag::StoreOpened)) {
        SetUp();
        return;
    }
    _flags->OnFlagSet.Add(this, &ChainOfferMainButton::OnFlagSet);
}

void ChainOfferMainButton::OnFlagSet(GameFlag flag) {
    if (flag != GameFlag::StoreOpened)
        return;
    // Unsubscribes first, so SetUp runs once; a second run would add the timer handlers again.
    _flags->OnFlagSet.Remove(this, &ChainOfferMainButton::OnFlagSet);
    SetUp();
}

void ChainOfferMainButton::SetUp() {
    if (!_chainOffersSystem || !_chainOffersSystem->CurrentOffer()) {
        Deactivate();
        return;
    }
    _image->SetSprite(_resources->GetSprite(_chainOffersSystem->CurrentOffer()->IconName));
    _doubleProgressData = _chainOffersSystem->GetOfferProgress();
    if (!_doubleProgressData) {
        Deactivate();
        return;
    }
    _doubleProgressData->OnProgressUpdate.Add(this, &ChainOfferMainButton::UpdateTimer);
    _doubleProgressData->OnProgressCompleted.Add(this, &ChainOfferMainButton::UpdateTimer);
    // Fills the text before the button appears. If the countdown is already over this hides the
    // button, and Show then keeps it off, as MayShow fails.
    UpdateTimer();
    Show();
}

void ChainOfferMainButton::UpdateTimer() {
    _timer->SetText(PrettyPrint::ToTimeStr(_doubleProgressData->GetLeftValue(), OfferCountdownStyle));
    if (_doubleProgressData->IsProgressCompleted())
        Hide();
}

// Only while a step is left and the offer runs, whatever the HUD's rule says.
bool ChainOfferMainButton::MayShow() const {
    // The countdown pointer is null until SetUp has found a running offer, so an earlier request
    // to show is refused.
    return _chainOffersSystem && _chainOffersSystem->HasStepLeft() && _doubleProgressData &&
           !_doubleProgressData->IsProgressCompleted();
}

void ChainOfferMainButton::Show() {
    // A refused request switches the button off without raising OnDeactivated, unlike Hide.
    if (!MayShow()) {
        Deactivate();
        return;
    }
    // The base class is named outright because this class's own SetActive sends true back to Show,
    // which would never end.
    BaseUIView::SetActive(true);
    OnActivated();
}

void ChainOfferMainButton::Hide() {
    Deactivate();
    OnDeactivated();
}

// True is only a request, which MayShow can refuse. The look is ignored.
void ChainOfferMainButton::SetActive(bool value, ElementLook) {
    if (value) {
        Show();
        return;
    }
    Deactivate();
    OnDeactivated();
}

void ChainOfferMainButton::OnPressedButton() {
    GetWindows().OpenWindow<ChainOffersWindow>();
}

} // namespace tillside
