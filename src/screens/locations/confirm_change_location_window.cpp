#include "screens/locations/confirm_change_location_window.h"

#include "core/balance/rows/level_rows.h"
#include "core/bus/app_event_provider.h"
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/resources/game_resources.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_system.h"
#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "economy/rewards/reward_system.h"
#include "screens/locations/locations.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

namespace tillside {

class LocationsWindow;

REGISTER_COMPONENT(ConfirmChangeLocationWindow);

namespace {

std::string PictureOf(int levelId) {
    return fmt::format("location-{}", levelId);
}

std::string DescribeRewards(const std::vector<Reward>& rewards) {
    std::string text;
    for (const Reward& reward : rewards)
        text += fmt::format("{}{}{}", text.empty() ? "" : "    ", PriceSprite(reward.Type), reward.Amount);
    return text;
}

} // namespace

ConfirmChangeLocationWindow::ConfirmChangeLocationWindow() = default;

void ConfirmChangeLocationWindow::Init() {
    _button->SetCallback({this, &ConfirmChangeLocationWindow::MoveOn});
    _locationsButton->SetCallback({this, [this] { _windows->OpenWindow<LocationsWindow>(); }});
    BaseWindow::Init();
}

void ConfirmChangeLocationWindow::Open(const WindowParams& params) {
    BaseWindow::Open(params);
    DrawLocations();
    RedrawButton();
    _currency->Soft()->UpdatedEvent.Add(this, &ConfirmChangeLocationWindow::RedrawButton);
}

void ConfirmChangeLocationWindow::Close() {
    StopFollowingSoft();
    BaseWindow::Close();
}

void ConfirmChangeLocationWindow::StopFollowingSoft() {
    _currency->Soft()->UpdatedEvent.Remove(this, &ConfirmChangeLocationWindow::RedrawButton);
}

void ConfirmChangeLocationWindow::DrawLocations() {
    const int level = _locations->GetCurrentId();
    const LevelConfig* next = _locations->GetNext();
    _currentName->SetText(Locations::NameOf(level));
    _nextName->SetText(Locations::NameOf(level + 1));
    _currentPicture->SetSprite(_resources->GetSprite(PictureOf(level)));
    _nextPicture->SetSprite(_resources->GetSprite(next ? PictureOf(next->Id) : "location-stub"));
    _rewardsText->SetText(next ? DescribeRewards(next->Rewards) : "");
    _gift->SetActive(next && !next->Rewards.empty());
}

void ConfirmChangeLocationWindow::RedrawButton() {
    const LevelConfig* next = _locations->GetNext();
    _button->SetText(next ? PriceLabel("soft", next->SoftToProceed, "0.#")
                          : Dimmed(PrettyPrint::ToLocalized("COMING_SOON")));
    _button->SetInteractable(_locations->CanMoveOn());
    _tasksNote->SetActive(next && _locations->AreTasksInTheWay());
}

void ConfirmChangeLocationWindow::MoveOn() {
    // Or a second tap, before the loading screen is up, would skip a location.
    StopFollowingSoft();
    _button->SetInteractable(false);

    ReportMove();
    if (const LevelConfig* next = _locations->GetNext()) {
        for (const Reward& reward : next->Rewards)
            _rewardSystem->ClaimReward(reward, GetRewardPlace::LocationChangeWindow);
    }
    _game->PauseGame();
    _levels->IncreaseLevel();
    _loadingSystem->LoadNextLevel();
}

void ConfirmChangeLocationWindow::ReportMove() const {
    const int level = _locations->GetCurrentId();
    const int playTime =
        ToInt(_gameParams->GetParamValue(GameParamOwnerType::PlayTimeSystem, GameParamType::LevelPlayTime));
    const int resets = ToInt(_gameParams->GetParamValue(GameParamOwnerType::GameResetSystem, GameParamType::Counter));
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::LevelFinish, level, playTime, resets);
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::LevelStart, level + 1, resets);
}

} // namespace tillside
