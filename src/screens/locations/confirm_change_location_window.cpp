#include "screens/locations/confirm_change_location_window.h"

#include "core/balance/rows/level_rows.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "screens/locations/locations.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

namespace tillside {

class LocationsWindow;

REGISTER_COMPONENT(ConfirmChangeLocationWindow);

namespace {

// Builds the sprite's name from the id, so location 3 needs a sprite called location-3.
std::string PictureOf(int levelId) {
    return fmt::format("location-{}", levelId);
}

std::string DescribeRewards(const std::vector<Reward>& rewards) {
    std::string text;
    for (const Reward& reward : rewards)
        text += fmt::format("{}{}{}", text.empty() ? "" : "    ", PriceSprite(reward.Type),
                            PrettyPrint::ToCountString(reward.Amount));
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
    // Added after the first redraw, so later changes in the balance can turn the button on or off
    // while the window is up.
    _currency->Soft()->UpdatedEvent.Add(this, &ConfirmChangeLocationWindow::RedrawButton);
}

void ConfirmChangeLocationWindow::Close() {
    StopFollowingSoft();
    BaseWindow::Close();
}

void ConfirmChangeLocationWindow::StopFollowingSoft() {
    // After a successful move this runs again when the window closes, with the handler already
    // removed.
    _currency->Soft()->UpdatedEvent.Remove(this, &ConfirmChangeLocationWindow::RedrawButton);
}

void ConfirmChangeLocationWindow::DrawLocations() {
    const int level = _locations->GetCurrentId();
    const LevelConfig* next = _locations->GetNext();
    _currentName->SetText(Locations::NameOf(level));
    // The name needs no row, so it is asked for even past the last location, unlike the picture
    // and the rewards.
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
    // With no next location the note stays hidden even if tasks are open, since finishing them
    // wouldn't open a way on.
    _tasksNote->SetActive(next && _locations->AreTasksInTheWay());
}

void ConfirmChangeLocationWindow::MoveOn() {
    // Or the rewards would turn the button on again, and a second tap before the loading screen is up would skip a
    // location.
    StopFollowingSoft();
    _button->SetInteractable(false);
    if (!_locations->MoveOn()) {
        // The window stays up after a refusal, so it follows the currency again, and the redraw
        // sets the button by the present state.
        _currency->Soft()->UpdatedEvent.Add(this, &ConfirmChangeLocationWindow::RedrawButton);
        RedrawButton();
    }
}

} // namespace tillside
