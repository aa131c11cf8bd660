/*
 * Shows the map of one biome and scrolls it to the player's location. Init picks the preset for
 * the biome of the current location, builds its list and collects the scroll view and items from
 * it. Without a preset _scroll stays empty and CanOpen refuses, which Open relies on. Dragging is
 * off from Open until the scroll has finished, so that the player's finger and the tween don't
 * pull at the list together.
 */
#include "screens/locations/locations_window.h"

#include "core/balance/rows/level_rows.h"
#include "core/tools/find.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/layout_group.h"
#include "engine/tween/tween.h"
#include "screens/locations/locations.h"
#include "screens/widgets/scroll_to.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(LocationsWindow);

namespace {

constexpr float FocusDelay = 0.1f;

} // namespace

LocationsWindow::LocationsWindow() = default;

void LocationsWindow::Init() {
    LoadPreset();
    // LoadPreset must have run, because it fills _items; without a preset the loop has nothing to
    // do.
    for (LocationsWindowItem* item : _items)
        item->Init();
    BaseWindow::Init();
}

void LocationsWindow::LoadPreset() {
    const LevelConfig* here = _locations->Find(_locations->GetCurrentId());
    const auto* preset = here ? FindBy(_presets, &LocationsWindowPreset::BiomeId, here->BiomeId) : nullptr;
    if (!preset)
        return;
    const Node& list = _presetContainer->Instantiate(preset->BiomeTemplate);
    _scroll = list.FindBelow<ScrollView>();
    _items = list.FindAllBelow<LocationsWindowItem>();
}

void LocationsWindow::UpdateLocalization() {
    for (LocationsWindowItem* item : _items)
        item->UpdateLocalization();
    BaseWindow::UpdateLocalization();
}

bool LocationsWindow::CanOpen(const WindowParams& params) {
    // Open reaches into _scroll through AllowDragging without a test, so this check has to come
    // first.
    return BaseWindow::CanOpen(params) && _scroll;
}

void LocationsWindow::Open(const WindowParams& params) {
    AllowDragging(false);
    for (LocationsWindowItem* item : _items)
        item->Redraw();
    BaseWindow::Open(params);
}

void LocationsWindow::OnOpened() {
    BaseWindow::OnOpened();
    FocusOnCurrentLocation();
}

void LocationsWindow::FocusOnCurrentLocation() {
    PlayAnimation(_locations->GetCurrentId());
}

void LocationsWindow::FocusOnItem(int levelId, bool withAnim) {
    if (!_scroll)
        return;
    LocationsWindowItem* const* item = FindBy(_items, &LocationsWindowItem::GetLevelId, levelId);
    if (!item) {
        // The layout is brought up to date before the position is set, since a normalized position
        // depends on the content's size.
        Layout::RebuildNow(_scroll->GetContent());
        _scroll->SetNormalizedPosition({0, 0});
        // No tween runs on this path, so dragging is given back here, or the list would stay
        // locked after Open.
        AllowDragging(true);
        return;
    }
    const Margins& padding = _scroll->GetContent().Get<LayoutGroup>()->GetPadding();
    const Tween move = ScrollTo(*_scroll, (*item)->GetNode(), padding.Top + padding.Bottom);
    move.SetDelay(FocusDelay).OnComplete({this, [this] { AllowDragging(true); }});
    // Skips the delay and the glide for callers that want the list in place at once.
    if (!withAnim)
        move.Complete();
}

void LocationsWindow::AllowDragging(bool allowed) {
    _scroll->GetNode().Get<HitArea>()->SetTakesHits(allowed);
}

} // namespace tillside
