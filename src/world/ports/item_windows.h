#pragma once

#include "engine/base/object.h"
#include "ui/windows/window_params.h"

// The popups that a tap on a room opens. They stand above this folder.
namespace tillside {

class ItemData;
class ItemPopup;
class ItemUnlockWindow;
class ItemUpgradeWindow;
class Node;

// The room that the popup spends on, and what in the world it points at; without a target it stands in the middle.
struct ItemPopupParams {
    Handle<ItemData> Item;
    Handle<const Node> Target;
};
WINDOW_PARAMS(ItemPopup, ItemPopupParams);
WINDOW_PARAMS(ItemUnlockWindow, ItemPopupParams);
WINDOW_PARAMS(ItemUpgradeWindow, ItemPopupParams);

} // namespace tillside
