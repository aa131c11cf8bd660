#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "screens/locations/locations_window_item.h"
#include "ui/windows/base_window.h"

namespace tillside {

// The template that lists the locations of one biome.
struct LocationsWindowPreset {
    int BiomeId = 0;
    std::string BiomeTemplate;

    RECORD(BiomeId, BiomeTemplate)
};

// The map of the present biome, which scrolls to where the player is. Without a preset for that biome it can't open.
class LocationsWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    LocationsWindow();

    // A location that isn't listed shows the end of the list.
    void FocusOnItem(int levelId, bool withAnim);
    void FocusOnCurrentLocation();
    void PlayAnimation(int levelId) { FocusOnItem(levelId, true); }

    void Init() override;
    void UpdateLocalization() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;

    FIELDS(BaseWindow, _presets)

protected:
    void OnOpened() override;

private:
    void LoadPreset();
    void AllowDragging(bool allowed);

    Inject<Locations> _locations{this};

    Ref<Node> _presetContainer{this, "Map"};
    std::vector<LocationsWindowPreset> _presets;

    Handle<ScrollView> _scroll;
    std::vector<LocationsWindowItem*> _items;
};

} // namespace tillside
