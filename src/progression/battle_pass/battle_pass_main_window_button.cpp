/*
 * Shows the battle pass button once the pass is unlocked and then keeps its progress in step with
 * the season's points. Init either shows it at once or waits for the flag; Show subscribes to the
 * points and draws their present state.
 */
#include "progression/battle_pass/battle_pass_main_window_button.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/game_flags.h"
#include "core/state/game_progress.h"
#include "core/text/pretty_print.h"
#include "engine/base/strings.h"
#include "engine/canvas/slider.h"
#include "engine/text/text.h"
#include "progression/battle_pass/battle_pass_system.h"

#include <fmt/format.h>

#include <cmath>

namespace tillside {

REGISTER_COMPONENT(BattlePassMainWindowButton);

BattlePassMainWindowButton::BattlePassMainWindowButton() = default;

// The season has its points by now: the HUD is set up after the level's saves are read.
void BattlePassMainWindowButton::Init(WindowsSystem& windows) {
    MainWindowButton::Init(windows);
    if (_flags->Has(GameFlag::BattlePassUnlocked))
        Show();
    else
        _flags->OnFlagSet.Add(this, &BattlePassMainWindowButton::OnFlagSet);
}

void BattlePassMainWindowButton::OnFlagSet(GameFlag flag) {
    // The event is raised for other flags too, so they are filtered out here.
    if (flag == GameFlag::BattlePassUnlocked)
        Show();
}

void BattlePassMainWindowButton::Show() {
    _season->OnPointsProgressUpdate.Add(this, &BattlePassMainWindowButton::Redraw);
    // The event brings only later changes, so the current points are drawn by hand.
    Redraw(_season->GetPoints());
    GetNode().SetActive(true);
}

void BattlePassMainWindowButton::Redraw(GameProgress& points) {
    const int step = _season->GetPointsStep();
    // A step of 0 means the rewards give no distance between ranks; going on would divide by it.
    if (step <= 0)
        return;
    // With a step of 100, 250 points leave 50: the text shows 50 of 100 and the slider stands at
    // 0.5.
    const double beyondRank = std::fmod(points.GetCurrentValue(), step);
    _progressText->SetText(fmt::format("{}/{}", beyondRank, step));
    _progress->SetValue(static_cast<float>(beyondRank / step));
}

void BattlePassMainWindowButton::SetActive(bool value, ElementLook look) {
    MainWindowButton::SetActive(value, look);
    // Runs after the base class, so the unlock flag has the last word on whether the node shows,
    // whatever value was passed.
    GetNode().SetActive(_flags->Has(GameFlag::BattlePassUnlocked));
}

void BattlePassMainWindowButton::UpdateLocalization() {
    const std::string title = PrettyPrint::ToLocalized("BATTLE_PASS_TITLE");
    if (_label)
        _label->SetText(title);
    if (_inactiveTitle)
        _inactiveTitle->SetText(title);
    if (_requirement) {
        _requirement->SetText(ReplaceAll(PrettyPrint::ToLocalized("RANK_REQUIRED"), "%1",
                                         std::to_string(_balance->MainGame().BattlePassOpenedLevel)));
    }
    MainWindowButton::UpdateLocalization();
}

} // namespace tillside
