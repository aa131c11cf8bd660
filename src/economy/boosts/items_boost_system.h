#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

namespace tillside {

class IBoostSystem;
class IItemsFactory;
class ItemData;

// Keeps the boost of each room's stars stacked as high as the room has stars.
class IItemsBoostSystem : public virtual Object {
public:
    virtual void UpdateItemBoost(int itemId, int counter) = 0;
};

// Counts the stars afresh at every start, whatever the save says.
class ItemsBoostSystem final : public IItemsBoostSystem, public IInitSceneObjects {
public:
    ItemsBoostSystem();

    void UpdateItemBoost(int itemId, int counter) override;

    void InitSceneObjects() override { RecalculateItemStarBoosts(); }

private:
    void RecalculateItemStarBoosts();
    int CountStars(const ItemData& item) const;

    Inject<IBoostSystem> _boosts{this};
    Inject<IItemsFactory> _items{this};
};

} // namespace tillside
