#pragma once

#include "ui/windows/base_window.h"

namespace tillside {

class GameBalanceConfigs;
class GameResources;
class ICurrencySystem;
class ScrollView;
class SecondaryUpgradeUi;
class WindowsSystem;

// The lasting upgrades that hard currency buys, as tiles that each lead to a SecondaryUpgradesInfoWindow.
class SecondaryUpgradesWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    SecondaryUpgradesWindow();

    void Init() override;
    void Open(const WindowParams& params) override;
    // By the place of a tile in the template.
    BaseButton* GetTutorialButton(int index) override;

private:
    void RedrawTiles();
    void OnTilePressed(SecondaryUpgradeUi& tile);
    void OnInfoClosed(BaseWindow& info);

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameResources> _resources{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<WindowsSystem> _windows{this};

    Ref<ScrollView> _list{this, "List"};
    Refs<SecondaryUpgradeUi> _tiles{this, "List"};
};

} // namespace tillside
