/*
 * Draws one location on the map by comparing its own id with the player's. Redraw sorts it into
 * one of two groups: ahead, with a price, or everything else, with a status line. A location
 * without a row never counts as ahead, whatever its id. Pressing the button only leads to the
 * confirmation window; the move itself is made there.
 */
#include "screens/locations/locations_window_item.h"

#include "core/balance/rows/level_rows.h"
#include "core/state/game_progress.h"
#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "engine/base/numbers.h"
#include "screens/locations/locations.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

namespace tillside {

class ConfirmChangeLocationWindow;
class LocationsWindow;

REGISTER_COMPONENT(LocationsWindowItem);

LocationsWindowItem::LocationsWindowItem() = default;

void LocationsWindowItem::Init() {
    _goButton->SetCallback({this, &LocationsWindowItem::OnPressedGo});
}

void LocationsWindowItem::UpdateLocalization() {
    // Only the name is set here; the other texts are built in Redraw, which the map calls on each
    // opening.
    _locationNameText->SetText(Locations::NameOf(_levelId));
}

void LocationsWindowItem::Redraw() {
    const int current = _locations->GetCurrentId();
    const LevelConfig* config = _locations->Find(_levelId);
    // With the player at 3, location 4 is ahead and next, and shows its features and price.
    // Location 5 is ahead only, and shows just the price. Location 3 shows its progress, and a
    // location 6 without a row is grey and says that it is coming soon.
    const bool ahead = config && _levelId > current;
    const bool next = ahead && _levelId == current + 1;

    _previewImage->SetGrey(ahead || !config);
    _hereMark->SetActive(_levelId == current);
    _featuresText->SetActive(next);
    _proceedContainer->SetActive(next);
    _infoContainer->SetActive(!ahead);
    _reqSoftAmountText->SetActive(ahead);
    if (ahead) {
        _featuresText->SetText(DescribeFeatures());
        _reqSoftAmountText->SetText(SpriteTag("soft") + PrettyPrint::ToFormattedString(config->SoftToProceed));
        // Grey while the coins are short, as every price is; it still opens the confirmation, which says why.
        _goButton->SetColors(_currency->IsEnoughCurrency(GameParamType::Soft, config->SoftToProceed));
    } else {
        _infoText->SetText(config ? DescribeProgress() : PrettyPrint::ToLocalized("COMING_SOON"));
    }
}

std::string LocationsWindowItem::DescribeFeatures() const {
    std::string text;
    for (const std::string& token : _nextLocationFeatureTokens)
        text += (text.empty() ? "" : "\n") + SpriteTag("point") + PrettyPrint::ToLocalized(token);
    return text;
}

std::string LocationsWindowItem::DescribeProgress() const {
    if (_levelId < _locations->GetCurrentId())
        return PrettyPrint::ToLocalized("LOCATION_COMPLETED");
    // Only the current location gets here, as Redraw sends those ahead elsewhere. A location that
    // needs no tasks stays at 1 and shows 100%; otherwise a progress of 0.5 shows 50%, and missing
    // progress 0%.
    float done = 1;
    if (Locations::NeedsTasks(_levelId)) {
        const GameProgress* tasks = _locations->GetTaskProgress();
        done = tasks ? tasks->GetProgressValue() : 0;
    }
    return fmt::format("{} {}%", PrettyPrint::ToLocalized("ITEMS_UPGRADE_PROGRESS"), ToInt(done * 100));
}

// The confirmation is usually open already, under the map.
void LocationsWindowItem::OnPressedGo() {
    // The map is closed first, so that it doesn't cover the confirmation.
    _windows->GetBaseWindow<LocationsWindow>()->Close();
    _windows->OpenWindow<ConfirmChangeLocationWindow>();
}

} // namespace tillside
