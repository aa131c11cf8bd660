#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "economy/inventory/inventory_item.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"

#include <deque>
#include <memory>
#include <vector>

namespace tillside {

class GameBalanceConfigs;
class IBoostSystem;
class IEquipmentView;
class IEquipmentViews;
class IMath;
class LevelSystem;
class TargetsInventoryController;
struct SaveKeys;

// What a piece would come to with the pieces chosen to merge into it.
struct MergeOutcome {
    float Experience = 0;
    int Level = 0;
    // Of the way from that level to the next.
    float Fraction = 0;
    // The piece reaches its highest level with these, so no more can be chosen.
    bool CapReached = false;
};

// The player's equipment: the pieces, the slots that they are worn in, and the income boost of those that are.
class IInventorySystem : public virtual Object {
public:
    Event<InventoryItem&> OnEquipItem;
    Event<InventoryItem&> OnUnEquipItem;
    Event<InventoryItem&> OnItemAmountChange;
    Event<InventoryItem&> OnItemUpgrade;

    // The pieces, in the order in which they came. GetItemData takes a piece's own id, and may give null.
    virtual std::vector<InventoryItem*> GetAllItems() const = 0;
    virtual std::vector<InventoryItem*> GetAllItemsByType(CharacterBodyPart type) const = 0;
    virtual InventoryItem* GetItemData(int id) const = 0;
    virtual int GetItemLevel(const InventoryItem& item) const = 0;

    // New pieces, by the id of their row; none for an unknown one.
    virtual void AddItem(int configId) = 0;
    void AddItems(int configId, int amount);
    // The merged pieces are destroyed, and their experience and worth go to `item`. They are taken in the order given
    // until it has reached its highest level; those after that stay, as do the item itself and worn pieces.
    virtual void UpgradeItem(InventoryItem& item, const std::vector<InventoryItem*>& mergeItems) = 0;
    virtual MergeOutcome PreviewMerge(const InventoryItem& item,
                                      const std::vector<InventoryItem*>& mergeItems) const = 0;

    // The result is the inventory's own slot, which lasts as long as the level. Registering it again changes nothing.
    virtual const InventorySlotData& RegisterItemSlot(const InventorySlotData& slot) = 0;
    virtual const std::deque<InventorySlotData>& GetAllSlots() const = 0;

    // Wearing. With no slot free, a worn piece goes back to stock. What can't be done is ignored.
    virtual void TryEquipItem(InventoryItem* item) = 0;
    virtual void TryUnEquipItem(InventoryItem* item) = 0;
    virtual void TryUnEquipItem(InventoryItem* item, const InventorySlotData& slot) = 0;

    // Finds the main character in the level and dresses it; to be called again if it comes later than the level.
    virtual void UpdateOnSceneCharEquip() = 0;
    virtual void UpdateItemsBoost() = 0;
};

// Keeps the equipment, which follows the player to every location.
class InventorySystem final : public IInventorySystem,
                              public IInitGameLogic,
                              public ILoadSystem,
                              public IInitSceneObjects {
public:
    InventorySystem();

    std::vector<InventoryItem*> GetAllItems() const override;
    std::vector<InventoryItem*> GetAllItemsByType(CharacterBodyPart type) const override;
    InventoryItem* GetItemData(int id) const override;
    int GetItemLevel(const InventoryItem& item) const override;

    void AddItem(int configId) override;
    void UpgradeItem(InventoryItem& item, const std::vector<InventoryItem*>& mergeItems) override;
    MergeOutcome PreviewMerge(const InventoryItem& item, const std::vector<InventoryItem*>& mergeItems) const override;
    // The piece that was spent from, or null when there is not enough of it.
    InventoryItem* TrySpendItem(int id, int amount = 1);

    const InventorySlotData& RegisterItemSlot(const InventorySlotData& slot) override;
    const std::deque<InventorySlotData>& GetAllSlots() const override { return _slots; }
    bool IsItemEquipped(int id) const;

    void TryEquipItem(InventoryItem* item) override;
    void TryUnEquipItem(InventoryItem* item) override;
    void TryUnEquipItem(InventoryItem* item, const InventorySlotData& slot) override;
    void TryUnEquipItem(int id, const InventorySlotData& slot) { TryUnEquipItem(GetItemData(id), slot); }

    void UpdateOnSceneCharEquip() override;
    void UpdateItemsBoost() override;

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override;

private:
    const InventoryItemConfig* FindConfig(int configId) const;
    // Those of the list that a merge into `item` takes.
    std::vector<InventoryItem*> MergedPieces(const InventoryItem& item,
                                             const std::vector<InventoryItem*>& mergeItems) const;
    int LevelAt(const InventoryItem& item, float experience) const;
    InventorySlotData* FindSlotFor(CharacterBodyPart bodyPart);
    void RestoreSlot(const InventorySlotData& saved);
    void OnSkinLoaded();
    void RedrawItemsOnMainCharacter();

    Inject<GameBalanceConfigs> _balance{this};
    Inject<SaveKeys> _keys{this};
    Inject<LevelSystem> _levels{this};
    Inject<IMath> _math{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<TargetsInventoryController> _targets{this};
    Inject<IEquipmentViews> _views{this};
    std::vector<std::unique_ptr<InventoryItem>> _items;
    std::deque<InventorySlotData> _slots;
    int _nextItemId = 1;
    Handle<IEquipmentView> _mainCharacter;
};

} // namespace tillside
