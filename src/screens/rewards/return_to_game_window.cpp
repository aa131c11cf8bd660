#include "screens/rewards/return_to_game_window.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/income/calculation_system.h"
#include "economy/income/level_offline_system.h"
#include "economy/ports/resource_bubbles.h"
#include "engine/base/strings.h"
#include "online/saves/save_system.h"
#include "screens/widgets/hard_payment.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/views/labels.h"

#include <algorithm>
#include <utility>

namespace tillside {

REGISTER_COMPONENT(ReturnToGameWindow);

namespace {

constexpr double LeastIncome = 100;
constexpr double SecondsPerHour = 3600;
constexpr int CoinScatter = 20;

// The labels of the doubling button.
constexpr int PriceSlot = 0;
constexpr int CaptionSlot = 1;

} // namespace

ReturnToGameWindow::ReturnToGameWindow() = default;

void ReturnToGameWindow::Init() {
    _continueButton->SetCallback({this, &ReturnToGameWindow::Close});
    _hardButton->SetCallback({this, [this] { BuyDoubling(); }});
    BaseWindow::Init();
}

void ReturnToGameWindow::UpdateLocalization() {
    _maxIdleTimeText->SetText(ReplaceAll(PrettyPrint::ToLocalized("MAX_IDLE_TIME"), "%1", ""));
    _hardButton->SetText(CaptionSlot, Dimmed(PrettyPrint::ToLocalized("COLLECT_X2")));
    BaseWindow::UpdateLocalization();
}

bool ReturnToGameWindow::CanOpen(const WindowParams& params) {
    if (!MayOffer() || (!WasAwayLongEnough() && Unpaid().GetValue() == 0) || !BaseWindow::CanOpen(params))
        return false;
    if (WasAwayLongEnough())
        Unpaid().Change(CalculateIncome());
    // It may be showing already.
    Redraw();
    return true;
}

GameParam& ReturnToGameWindow::Unpaid() {
    return _gameParams->CreateParam(GameParamOwnerType::LevelOffline, GameParamType::Soft);
}

bool ReturnToGameWindow::MayOffer() {
    if (!_flags->Has(GameFlag::TutorialFinished) || _flags->Has(GameFlag::TutorialRunning) ||
        _flags->Has(GameFlag::ReturnWindowClose)) {
        _flags->Remove(GameFlag::ReturnWindowClose, FlagScope::Global);
        return false;
    }
    return true;
}

bool ReturnToGameWindow::WasAwayLongEnough() const {
    const float away = _offlineSystem->GetOfflineTime();
    return away != 0 && away > _balance->DefaultBalance().ReturnWindowShowOfflineTime;
}

double ReturnToGameWindow::GetMaxOfflineTime() const {
    return _gameParams->GetParamValue(GameParamOwnerType::GameSystem, GameParamType::MaxOfflineTime) +
           _math->GetValue(GameParamType::MaxOfflineTime, 1);
}

double ReturnToGameWindow::CalculateIncome() const {
    const double paidTime = std::min<double>(GetMaxOfflineTime(), _offlineSystem->GetOfflineTime());
    const auto workedTime = static_cast<float>(paidTime * _balance->DefaultBalance().OfflineIncomeReduceK);
    return std::max(LeastIncome, _calculation->GetIncomeByTime(workedTime));
}

int ReturnToGameWindow::GetHardPrice() const {
    return _balance->DefaultBalance().ReturnWindowHardPrice;
}

void ReturnToGameWindow::Open(const WindowParams& params) {
    Redraw();
    // Not closed, so that it keeps its turn in the queue while it waits.
    SetState(WindowState::PlayingAnim);
    ShowAfterHardCheck(params);
}

Task<> ReturnToGameWindow::ShowAfterHardCheck(WindowParams params) {
    const bool affordable = co_await _currencySystem->IsEnoughHardCurrency(GetHardPrice());
    if (IsGoneOrGoing())
        co_return;
    _hardButton->SetInteractable(affordable);
    BaseWindow::Open(params);
}

void ReturnToGameWindow::Redraw() {
    const double limit = GetMaxOfflineTime();
    const double away = _offlineSystem->GetOfflineTime();
    _slider->SetValue(limit > 0 ? static_cast<float>(std::min(limit, away) / limit) : 0);
    _sliderText->SetText(PrettyPrint::ToTimeStr(away, {.MaxValuesCount = 2}));
    _maxTimeText->SetText(std::to_string(ToInt(limit / SecondsPerHour)) + PrettyPrint::ToLocalized("HH"));
    _incomeText->SetText(SpriteTag(_softIconSpriteName) + PrettyPrint::ToFormattedString(Unpaid().GetValue()));
    _hardButton->SetText(PriceSlot, std::to_string(GetHardPrice()));
}

Task<> ReturnToGameWindow::BuyDoubling() {
    // Noted now, since the window may have closed and paid by the time the server answers.
    const double otherHalf = Unpaid().GetValue();
    _hardButton->SetInteractable(false);
    if (!co_await _currencySystem->SpendHardCurrencyValue(GetHardPrice(), SpendCurrencyPlace::ReturnToGameWindow)) {
        _hardButton->SetInteractable(true);
        ShowFailure(*_messageFactory, HardPayment::Refused);
        co_return;
    }
    Unpaid().Change(otherHalf);
    PlaySound(GameSoundType::RewardReceive);
    if (IsGoneOrGoing())
        Pay();
    else
        Close();
    // The server has the price already.
    _saveSystem->SaveToCloud();
}

void ReturnToGameWindow::Close() {
    Pay();
    BaseWindow::Close();
}

// For an offer that was made while it was closing.
void ReturnToGameWindow::OnClosed() {
    Pay();
    BaseWindow::OnClosed();
}

void ReturnToGameWindow::Pay() {
    const double amount = Unpaid().GetValue();
    if (amount == 0)
        return;
    Unpaid().SetValue(0);
    _currencySystem->AddCurrency(GameParamType::Soft, amount, GetRewardPlace::Offline);
    _bubbles->SpawnResourceBubble(GameParamType::Soft, amount,
                                  {.Position = _incomeText->GetNode().GetPosition().XY(), .RandomOffset = CoinScatter});
    _saveSystem->Save();
}

} // namespace tillside
