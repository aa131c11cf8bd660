/*
 * Ties a HUD button to one boost, whose events show, update and hide the time left. Without a
 * boost of that id nothing is followed, and the button is set up like its base.
 */
#include "screens/hud/main_window_cash_button.h"

#include "core/text/pretty_print.h"
#include "economy/boosts/boost_system.h"

namespace tillside {

REGISTER_COMPONENT(MainWindowCashButton);

MainWindowCashButton::MainWindowCashButton() = default;

void MainWindowCashButton::Init(WindowsSystem& windows) {
    if (Boost* boost = _boosts->GetBoostById(_boostId))
        Follow(*boost);
    MainWindowButton::Init(windows);
}

void MainWindowCashButton::UpdateLocalization() {
    if (BaseButton* button = GetButton())
        button->SetText(PrettyPrint::ToLocalized("X2_CASH_BUTTON"));
}

void MainWindowCashButton::Follow(Boost& boost) {
    boost.PlayEvent.Add({this, [this](Boost&) { _progressContainer->SetActive(true); }});
    boost.UpdateEvent.Add(this, &MainWindowCashButton::DrawTimeLeft);
    boost.FinishedEvent.Add({this, [this](Boost&) { _progressContainer->SetActive(false); }});
    // The boost may already be running when the button is set up, so its present state is read as
    // well.
    _progressContainer->SetActive(boost.IsActive());
}

void MainWindowCashButton::DrawTimeLeft(Boost& boost) {
    const float left = boost.GetLeftDuration();
    if (left <= 0) {
        _progressText->SetText("");
        return;
    }
    const BoostConfig& config = boost.GetConfig();
    // The bar is full at the longest stack: with a duration of 100 and a maximum count of 3, 150
    // left fills half.
    _progress->SetFill(left / (config.Duration * static_cast<float>(config.MaxCount)));
    _progressText->SetText(PrettyPrint::ToTimeStr(left, {.MaxValuesCount = 2}));
}

} // namespace tillside
