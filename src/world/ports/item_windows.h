#pragma once

#include "engine/base/object.h"

namespace tillside {

class ItemData;
class Node;

// The popups of a room, which are opened without arguments and then filled. `target` is a node in the world; without
// one they are centred.

class IItemUnlockWindow : public virtual Object {
public:
    virtual void ShowUnlockPopUpOnTarget(ItemData& item, const Node* target) = 0;
};

class IItemUpgradeWindow : public virtual Object {
public:
    virtual void ShowUpgradePopUpOnTarget(ItemData& item, const Node* target) = 0;
};

} // namespace tillside
