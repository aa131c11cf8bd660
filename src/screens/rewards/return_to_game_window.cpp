/*
 * Presents the offline income held by _offers and shows coins for whatever gets paid. CanOpen
 * makes the offer, and Open draws it but leaves the base opening to a coroutine that first asks
 * about hard currency. From there the player either doubles the income through BuyDoubling or
 * closes the window, and Close has the offer paid.
 */
#include "screens/rewards/return_to_game_window.h"

#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "economy/income/offline_income_system.h"
#include "economy/ports/resource_flights.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "screens/widgets/hard_payment.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/views/labels.h"

#include <algorithm>
#include <utility>

namespace tillside {

REGISTER_COMPONENT(ReturnToGameWindow);

namespace {

constexpr double SecondsPerHour = 3600;
constexpr int CoinScatter = 20;

// The labels of the doubling button.
constexpr int PriceSlot = 0;
constexpr int CaptionSlot = 1;

} // namespace

ReturnToGameWindow::ReturnToGameWindow() = default;

void ReturnToGameWindow::Init() {
    _continueButton->SetCallback({this, &ReturnToGameWindow::Close});
    // BuyDoubling returns a Task; the lambda drops it, so the callback itself returns nothing.
    _hardButton->SetCallback({this, [this] { BuyDoubling(); }});
    BaseWindow::Init();
}

void ReturnToGameWindow::UpdateLocalization() {
    // The placeholder is cut out because the limit has a text of its own, filled in Redraw.
    _maxIdleTimeText->SetText(ReplaceAll(PrettyPrint::ToLocalized("MAX_IDLE_TIME"), "%1", ""));
    _hardButton->SetText(CaptionSlot, Dimmed(PrettyPrint::ToLocalized("COLLECT_X2")));
    BaseWindow::UpdateLocalization();
}

bool ReturnToGameWindow::CanOpen(const WindowParams& params) {
    // The offer is made before the base class is asked, so it stands even if the base then refuses
    // to open.
    if (!_offers->MakeOffer() || !BaseWindow::CanOpen(params))
        return false;
    // It may be showing already.
    Redraw();
    return true;
}

void ReturnToGameWindow::Open(const WindowParams& params) {
    Redraw();
    // Not closed, so that it keeps its turn in the queue while it waits.
    SetState(WindowState::PlayingAnim);
    // Not awaited: Open returns at once, and the base Open follows when the answer is in.
    ShowAfterHardCheck(params);
}

// The params are taken by value because the coroutine uses them after its wait, when the caller's
// object may be gone.
Task<> ReturnToGameWindow::ShowAfterHardCheck(WindowParams params) {
    const bool affordable = co_await _currencySystem->IsEnoughHardCurrency(_offers->GetDoublingPrice());
    // The window may have been closed during the wait, and must not open again after that.
    if (IsGoneOrGoing())
        co_return;
    _hardButton->SetInteractable(affordable);
    BaseWindow::Open(params);
}

void ReturnToGameWindow::Redraw() {
    const double limit = _offers->GetMaxOfflineTime();
    const double away = _offers->GetTimeAway();
    // Three hours away against a limit of two fill the bar to 1, though the text beside it still
    // says three. A limit of 0 gives an empty bar instead of a division by zero.
    _slider->SetValue(limit > 0 ? static_cast<float>(std::min(limit, away) / limit) : 0);
    _sliderText->SetText(PrettyPrint::ToTimeStr(away, {.MaxValuesCount = 2}));
    // Times are in seconds here, so a limit of 7200 reads as 2 and the localized hour mark.
    _maxTimeText->SetText(PrettyPrint::ToCountString(ToInt(limit / SecondsPerHour)) + PrettyPrint::ToLocalized("HH"));
    _incomeText->SetText(SpriteTag(_softIconSpriteName) + PrettyPrint::ToFormattedString(_offers->GetUnpaid()));
    _hardButton->SetText(PriceSlot, PrettyPrint::ToCountString(_offers->GetDoublingPrice()));
}

Task<> ReturnToGameWindow::BuyDoubling() {
    // Blocked while the purchase runs, so that a second tap can't start another; a refusal frees
    // it again.
    _hardButton->SetInteractable(false);
    const std::optional<double> paid = co_await _offers->BuyDoubling();
    if (!paid) {
        _hardButton->SetInteractable(true);
        ShowFailure(*_messageFactory, HardPayment::Refused);
        co_return;
    }
    // Shown even if the window was closed meanwhile, since the payment has gone through.
    ShowPayment(*paid);
    PlaySound(GameSoundType::RewardReceive);
    if (!IsGoneOrGoing())
        Close();
}

void ReturnToGameWindow::Close() {
    ShowPayment(_offers->Pay());
    BaseWindow::Close();
}

// For an offer that was made while it was closing.
void ReturnToGameWindow::OnClosed() {
    ShowPayment(_offers->Pay());
    BaseWindow::OnClosed();
}

void ReturnToGameWindow::ShowPayment(double amount) {
    // Close and OnClosed both pass on what Pay returns, and 0 means there are no coins to show.
    if (amount == 0)
        return;
    _bubbles->SpawnResourceBubble(GameParamType::Soft, amount,
                                  {.Position = _incomeText->GetNode().GetPosition().XY(), .RandomOffset = CoinScatter});
}

} // namespace tillside
