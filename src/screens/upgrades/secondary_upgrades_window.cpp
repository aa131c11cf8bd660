#include "screens/upgrades/secondary_upgrades_window.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/resources/game_resources.h"
#include "core/state/game_param.h"
#include "core/tools/find.h"
#include "economy/currency/currency_system.h"
#include "engine/canvas/scroll_view.h"
#include "screens/ports/detail_windows.h"
#include "screens/upgrades/secondary_upgrade_ui.h"
#include "screens/upgrades/secondary_upgrades_info_window.h"
#include "ui/windows/windows_system.h"

#include <utility>

namespace tillside {

REGISTER_COMPONENT(SecondaryUpgradesWindow);

SecondaryUpgradesWindow::SecondaryUpgradesWindow() = default;

void SecondaryUpgradesWindow::Init() {
    BaseWindow::Init();
    Closed.Add(this, [this](BaseWindow&) { _currencies->Hard()->UpdatedEvent.RemoveAll(this); });

    const auto& rows = _balance->MainGame().SecondaryUpgrades;
    for (SecondaryUpgradeUi* tile : _tiles) {
        tile->Init();
        tile->OnUpgradeClick.Add(this, &SecondaryUpgradesWindow::OnTilePressed);
        const auto* row = FindBy(rows, &SecondaryUpgradeConfig::UpgradeType, tile->GetType());
        tile->SetActive(row != nullptr);
        if (row)
            tile->SetData(*row, _resources->GetSprite(row->SpriteName));
    }
}

void SecondaryUpgradesWindow::Open(const WindowParams& params) {
    BaseWindow::Open(params);
    _list->SetNormalizedPosition({0, 1});
    _currencies->Hard()->UpdatedEvent.Add(this, &SecondaryUpgradesWindow::RedrawTiles);
    RedrawTiles();
}

BaseButton* SecondaryUpgradesWindow::GetTutorialButton(int index) {
    return index >= 0 && std::cmp_less(index, _tiles.size()) ? &_tiles[index]->GetButton() : nullptr;
}

void SecondaryUpgradesWindow::RedrawTiles() {
    for (SecondaryUpgradeUi* tile : _tiles)
        tile->UpdateView();
}

void SecondaryUpgradesWindow::OnTilePressed(SecondaryUpgradeUi& tile) {
    if (auto* info = _windows->OpenWindow<SecondaryUpgradesInfoWindow>(tile.GetConfig()))
        info->Closed.Add(this, &SecondaryUpgradesWindow::OnInfoClosed);
}

void SecondaryUpgradesWindow::OnInfoClosed(BaseWindow& info) {
    info.Closed.RemoveAll(this);
    RedrawTiles();
}

} // namespace tillside
