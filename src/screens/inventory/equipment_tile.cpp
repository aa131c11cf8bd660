/*
 * Draws one piece of equipment, or an empty tile, from its configuration and the level that the
 * inventory reports.
 */
#include "screens/inventory/equipment_tile.h"

#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/inventory/inventory_system.h"
#include "screens/cards/card_looks.h"

namespace tillside {

REGISTER_COMPONENT(EquipmentTile);

EquipmentTile::EquipmentTile() = default;

void EquipmentTile::Show(const InventoryItem* item) {
    // The frame comes first, because the level's background takes its colour from it. An empty
    // tile wears the Common frame.
    _frame->SetQuality(item ? ToQuality(item->Config.Quality) : Quality::Common);
    _levelBack->SetColor(_frame->GetFrontColor());

    const Sprite picture = item ? _resources->GetSprite(item->Config.SpriteName) : Sprite();
    _icon->SetSprite(picture);
    // A piece whose picture is missing hides the icon as well, but keeps its level background.
    _icon->SetActive(static_cast<bool>(picture));
    _levelBack->SetActive(item != nullptr);
    if (item)
        _levelText->SetText(PrettyPrint::ToCountString(_inventory->GetItemLevel(*item)));
}

std::string QualityNameOf(const InventoryItem& item) {
    return QualityNameBeside(ToQuality(item.Config.Quality), item.Config.NameToken);
}

} // namespace tillside
