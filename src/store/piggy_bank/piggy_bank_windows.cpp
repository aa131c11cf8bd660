/*
 * Draws the bank's state and turns a press of the buy button into a purchase and a payout. Init
 * finds the store record, without which CanOpen refuses. While open, the window follows the bank
 * through the timer's UpdatedEvent, so Open and Close subscribe and unsubscribe as a pair. A press
 * goes from ClickBuy through the store to Grant and PayOut. The info window builds its list anew
 * at each opening.
 */
#include "store/piggy_bank/piggy_bank_windows.h"

#include "core/balance/rows/store_rows.h"
#include "core/state/game_progress.h"
#include "core/text/pretty_print.h"
#include "economy/ports/resource_flights.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/canvas/slider.h"
#include "engine/text/text.h"
#include "store/goods/store_texts.h"
#include "store/piggy_bank/piggy_bank_system.h"
#include "store/purchases/purchase_bubbles.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(PiggyBankWindow);
REGISTER_COMPONENT(PiggyBankInfoWindow);

PiggyBankWindow::PiggyBankWindow() = default;

void PiggyBankWindow::Init() {
    _buy->SetCallback({this, &PiggyBankWindow::ClickBuy});
    _inApp = _inApps->GetInAppById(_inAppId);
    if (!_inApp)
        LogError("Config not found for PiggyBankSystem, can be offer with id {0}", _inAppId);
    _inApps->RegisterAvailableListener(*this);
    _info->SetCallback({this, &PiggyBankWindow::OpenInfoWindow});
    BaseWindow::Init();
}

void PiggyBankWindow::UpdateLocalization() {
    _label->SetText(PrettyPrint::ToLocalized("PIGGY_BANK_LABEL"));
    // The text writes the cap as "%".
    _description->SetText(
        ReplaceAll(PrettyPrint::ToLocalized("PIGGY_BANK_DESC"), "%", PrettyPrint::ToCountString(_bank->MaxHard())));
    _timePrefix = PrettyPrint::ToLocalized("PIGGY_BANK_TIME");
    BaseWindow::UpdateLocalization();
}

bool PiggyBankWindow::CanOpen(const WindowParams& params) {
    return BaseWindow::CanOpen(params) && _inApp;
}

void PiggyBankWindow::Open(const WindowParams& params) {
    if (GameProgress* timer = _bank->GetTimer())
        timer->UpdatedEvent.Add(this, &PiggyBankWindow::RepaintProgress);
    _cap->SetText(PrettyPrint::ToCountString(_bank->MaxHard()));
    RepaintCountHard();
    RepaintProgress();
    BaseWindow::Open(params);
}

void PiggyBankWindow::Close() {
    if (GameProgress* timer = _bank->GetTimer())
        timer->UpdatedEvent.Remove(this, &PiggyBankWindow::RepaintProgress);
    BaseWindow::Close();
}

void PiggyBankWindow::ClickBuy() {
    // Asks the bank again, since its count may have changed after the button was last drawn.
    if (!_inApp || !_bank->BankIsFull())
        return;
    // If the countdown empties the bank during the payment, _shownCount drops to 0, but Grant
    // still pays the 100 that were shown at the press.
    _pressedCount = _shownCount;
    _inApps->Purchase(*_inApp, InAppPlacement::PiggyBank, {this, &PiggyBankWindow::Grant});
}

void PiggyBankWindow::OpenInfoWindow() {
    _windows->OpenWindow<PiggyBankInfoWindow>();
}

void PiggyBankWindow::Grant(InApp& /*bought*/) {
    PayOut(_pressedCount);
    if (!IsClosed())
        Close();
}

Task<> PiggyBankWindow::PayOut(int amount) {
    // Worked out before the wait, as the window may be closed by the time the bank answers.
    const ResourceFlight flight = PurchaseFlight(_buy->GetNode().GetPosition().XY());
    // The bubble only for gems that have come: refused ones are owed, and the player is told.
    if (co_await _bank->PayOut(amount))
        _bubbles->SpawnResourceBubble(GameParamType::Hard, amount, flight);
}

void PiggyBankWindow::RedrawBuyButton() {
    // OnInAppAvailable can come with no record found, since Init registers the listener either
    // way.
    if (!_inApp)
        return;
    _buy->SetText(SpriteTag("TavokiCoin") + Dimmed(PrettyPrint::ToCountString(_inApp->GetConfig().Price)));
    // Two separate states: a store that isn't available shows the wait, while a bank that isn't
    // full only disables the button.
    _buy->SetInteractable(_inApps->IsAvailable() && _bank->BankIsFull());
    if (_inApps->IsAvailable())
        _buy->DisableWait();
    else
        _buy->EnableWait();
}

void PiggyBankWindow::RepaintCountHard() {
    _shownCount = _bank->CountHard();
    RedrawBuyButton();
    _count->SetText(fmt::format("<sprite name=hard>{0}", PrettyPrint::ToCountString(_shownCount)));
    const int max = _bank->MaxHard();
    // The casts keep the fraction: 150 of 200 gives 0.75, where whole numbers would give 0. A cap
    // of 0 leaves the bar empty instead of dividing by it.
    _fill->SetValue(max > 0 ? static_cast<float>(_shownCount) / static_cast<float>(max) : 0);
}

void PiggyBankWindow::RepaintProgress() {
    if (_bank->CountHard() != _shownCount)
        RepaintCountHard();
    _time->SetText(fmt::format("{0} {1}", _timePrefix, TimeText(_bank->LeftTime())));
}

void PiggyBankInfoWindow::Open(const WindowParams& params) {
    std::string lines;
    for (const PiggyBankTaskConfig& row : _bank->GetFillingEvents()) {
        // The line break goes in front of each line but the first, so the text has none at its
        // end.
        lines += fmt::format("{0}{1}: +{2} <sprite name=hard>", lines.empty() ? "" : "\n",
                             PrettyPrint::ToLocalized(row.InfoToken), PrettyPrint::ToCountString(row.Points));
    }
    _lines->SetText(lines);
    BaseWindow::Open(params);
}

} // namespace tillside
