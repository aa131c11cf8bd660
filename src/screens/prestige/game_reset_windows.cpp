/*
 * Two windows around one prestige reset, both filling their reward cells from GetCurrentRewards
 * before the base class opens them. GameResetWindow also draws the strip of runs and starts the
 * reset from its button; GameResetRewardWindow claims the reward from its button and closes.
 */
#include "screens/prestige/game_reset_windows.h"

#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/prestige/game_reset_system.h"
#include "engine/base/strings.h"

namespace tillside {

REGISTER_COMPONENT(GameResetWindowRewardView);
REGISTER_COMPONENT(GameResetWindow);
REGISTER_COMPONENT(GameResetRewardWindow);

namespace {

// The layout fixes the number of cells: with four cells and three rewards the fourth is hidden,
// while a fifth reward would not be shown.
void DrawRewards(const Refs<GameResetWindowRewardView>& cells, const std::vector<Reward>& rewards) {
    for (size_t index = 0; index < cells.size(); ++index) {
        if (index < rewards.size())
            cells[index]->SetReward(rewards[index]);
        else
            cells[index]->SetActive(false);
    }
}

} // namespace

GameResetWindowRewardView::GameResetWindowRewardView() = default;

void GameResetWindowRewardView::SetReward(const Reward& reward) {
    // The sprite's name is the reward type's name in lower case, so a new type needs a sprite
    // named that way.
    _icon->SetSprite(_resources->GetSprite(ToLower(EnumName(reward.Type))));
    _amount->SetText("x" + PrettyPrint::ToCountString(reward.Amount));
    // Brings back a cell that DrawRewards hid when an earlier opening had fewer rewards.
    SetActive(true);
}

GameResetWindow::GameResetWindow() = default;

void GameResetWindow::Init() {
    _button->SetCallback({this, &GameResetWindow::Reset});
    BaseWindow::Init();
}

void GameResetWindow::Open(const WindowParams& params) {
    _progress->Redraw();
    DrawRewards(_rewards, _resetSystem->GetCurrentRewards());
    // The translation marks the place of the target number with a percent sign.
    _description->SetText(ReplaceAll(PrettyPrint::ToLocalized("GAME_RESET_WINDOW_DESCRIPTION"), "%",
                                     PrettyPrint::ToCountString(_resetSystem->GetResetTarget())));
    BaseWindow::Open(params);
}

void GameResetWindow::Reset() {
    // Or a second tap, before the loading screen is up, would grant the prestige again.
    _button->SetInteractable(false);
    _resetSystem->Reset();
}

GameResetRewardWindow::GameResetRewardWindow() = default;

void GameResetRewardWindow::Init() {
    _button->SetCallback({this, &GameResetRewardWindow::Claim});
    BaseWindow::Init();
}

void GameResetRewardWindow::Open(const WindowParams& params) {
    DrawRewards(_rewards, _resetSystem->GetCurrentRewards());
    BaseWindow::Open(params);
}

void GameResetRewardWindow::Claim() {
    _resetSystem->ClaimReward();
    Close();
}

} // namespace tillside
