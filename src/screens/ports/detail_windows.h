#pragma once

#include "core/vocabulary/characters.h"
#include "engine/base/object.h"
#include "ui/windows/window_params.h"

// Windows of the economy screens that other screens open with what they show.
namespace tillside {

class InventoryItem;
class InvItemUpgradeWindow;
class ItemInfoWindow;
struct SecondaryUpgradeConfig;
class SecondaryUpgradesInfoWindow;
class SelectSlotCharacterWindow;

// The slot to fill, and who may fill it.
struct SelectSlotCharacterParams {
    int SlotId = 0;
    CharacterCardType Role{};
};
WINDOW_PARAMS(SelectSlotCharacterWindow, SelectSlotCharacterParams);

WINDOW_PARAMS(SecondaryUpgradesInfoWindow, const SecondaryUpgradeConfig*);

// The piece of equipment shown.
WINDOW_PARAMS(ItemInfoWindow, Handle<InventoryItem>);
WINDOW_PARAMS(InvItemUpgradeWindow, Handle<InventoryItem>);

} // namespace tillside
