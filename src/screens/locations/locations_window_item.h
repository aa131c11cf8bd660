/*
 * Declares a map entry whose id and feature tokens are set as fields, while its state comes from
 * Locations at each Redraw.
 */
#pragma once

#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class ICurrencySystem;
class Locations;
class WindowsSystem;

// One location on the map: how far it is done or, while it lies ahead, what it takes and brings.
class LocationsWindowItem final : public UiView {
public:
    LocationsWindowItem();

    // LocationsWindow searches its items by this id to find the one to scroll to.
    int GetLevelId() const { return _levelId; }

    void Init() override;
    void UpdateLocalization() override;
    // Has to be called again after the level or the balance changes, as the item follows no
    // events.
    void Redraw();

    FIELDS(UiView, _levelId, _nextLocationFeatureTokens)

private:
    std::string DescribeFeatures() const;
    std::string DescribeProgress() const;
    void OnPressedGo();

    Inject<Locations> _locations{this};
    Inject<ICurrencySystem> _currency{this};
    Inject<WindowsSystem> _windows{this};

    Ref<Image> _previewImage{this, "Picture"};
    Ref<Text> _locationNameText{this, "Name"};
    Ref<Node> _hereMark{this, "Here"};
    Ref<Node> _infoContainer{this, "Info"};
    Ref<Text> _infoText{this, "Info/Status"};
    Ref<Text> _featuresText{this, "Features"};
    Ref<Node> _proceedContainer{this, "Proceed"};
    Ref<Text> _reqSoftAmountText{this, "Price"};
    Ref<BaseButton> _goButton{this, "Go"};

    int _levelId = 0;
    // Localization keys, not finished texts; DescribeFeatures gives each its own line.
    std::vector<std::string> _nextLocationFeatureTokens;
};

} // namespace tillside
