#include "screens/inventory/equipment_tile.h"

#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "economy/inventory/inventory_system.h"
#include "engine/base/strings.h"

namespace tillside {

REGISTER_COMPONENT(EquipmentTile);

EquipmentTile::EquipmentTile() = default;

void EquipmentTile::Show(const InventoryItem* item) {
    const auto& colors = GetViewConfigWithQuality(item ? item->Config.Quality : InventoryItemQuality::Common);
    _frame->SetColor(colors.FrontColor);
    _levelBack->SetColor(colors.FrontColor);
    _back->SetColor(colors.BackColor);

    const Sprite picture = item ? _resources->GetSprite(item->Config.SpriteName) : Sprite();
    _icon->SetSprite(picture);
    _icon->SetActive(static_cast<bool>(picture));
    _levelBack->SetActive(item != nullptr);
    if (item)
        _levelText->SetText(std::to_string(_inventory->GetItemLevel(*item)));
}

const InventoryQualityViewConfig& EquipmentTile::GetViewConfigWithQuality(InventoryItemQuality quality) const {
    const auto* config = FindBy(_qualityConfigs, &InventoryQualityViewConfig::Quality, quality);
    return config ? *config : _qualityConfigs.at(0);
}

std::string QualityNameOf(const InventoryItem& item) {
    return PrettyPrint::ToLocalized(ToUpper(EnumName(item.Config.Quality)));
}

} // namespace tillside
