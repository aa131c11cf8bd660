/*
 * Keeps the owned pieces of equipment and the slots that wear them, and saves and restores both.
 * Wearing a piece shows in three places that must change together: the slot's ItemId, the piece's
 * IsEquipped and Amount, and the current target's list of filled slots. Equipping, unequipping and
 * merging each recalculate one shared boost, and the first two also redraw the main character.
 * Slots have to be registered before Load, which only fills slots that it knows. A level is not
 * stored but worked out from the experience when it is needed.
 */
#include "economy/inventory/inventory_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/loading/level_system.h"
#include "core/media/sound_events.h"
#include "core/tools/find.h"
#include "economy/boosts/boost_system.h"
#include "economy/formulas/math.h"
#include "economy/inventory/targets_inventory_controller.h"
#include "economy/ports/equipment_slots.h"
#include "economy/ports/equipment_views.h"
#include "engine/base/numbers.h"
#include "engine/scene/component.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr int BoostSourceId = 1;
constexpr float Percent = 100;
// Only these parts change the character's look. A piece worn elsewhere still counts for the boost.
constexpr CharacterBodyPart DrawnParts[] = {CharacterBodyPart::Head, CharacterBodyPart::Body, CharacterBodyPart::Apron,
                                            CharacterBodyPart::Tool};

struct InventoryItemSaveData {
    int ConfigId = 0;
    InventoryItemData ItemData;

    RECORD(ConfigId, ItemData)
};

struct InventorySaveData {
    std::vector<InventoryItemSaveData> Items;
    std::vector<InventorySlotData> Slots;

    RECORD(Items, Slots)
};

// Moves a piece between stock and slot: Amount goes from 1 to 0 when it is put on and back to 1
// when it is taken off. Each call must change the state, since a second one in the same direction
// would count to -1 or 2.
void SetWorn(InventoryItem& item, bool worn) {
    item.Data.IsEquipped = worn;
    item.Data.Amount += worn ? -1 : 1;
}

// Compares addresses, so the target lists a slot at most once. The pointers lead into _slots,
// whose elements must therefore stay where they are in memory.
void AddOnce(TargetWithItemsData& target, InventorySlotData& slot) {
    if (std::ranges::count(target.InventorySlots, &slot) == 0)
        target.InventorySlots.push_back(&slot);
}

} // namespace

void IInventorySystem::AddItems(int configId, int amount) {
    for (; amount > 0; --amount)
        AddItem(configId);
}

InventorySystem::InventorySystem() = default;

std::vector<InventoryItem*> InventorySystem::GetAllItems() const {
    std::vector<InventoryItem*> items;
    for (const auto& item : _items)
        items.push_back(item.get());
    return items;
}

std::vector<InventoryItem*> InventorySystem::GetAllItemsByType(CharacterBodyPart type) const {
    std::vector<InventoryItem*> items = GetAllItems();
    std::erase_if(items, [&](const InventoryItem* item) { return item->Config.SlotType != type; });
    return items;
}

// Null when no piece has the id. Callers pass a slot's ItemId straight in and count on this for an
// empty slot. A pointer from here is good until the piece is merged into another.
InventoryItem* InventorySystem::GetItemData(int id) const {
    const auto* found = FindBy(_items, [](const auto& item) { return item->Data.Id; }, id);
    return found ? found->get() : nullptr;
}

int InventorySystem::GetItemLevel(const InventoryItem& item) const {
    return LevelAt(item, item.Data.Exp);
}

// An id that the table doesn't have adds nothing and raises no event.
void InventorySystem::AddItem(int configId) {
    if (const InventoryItemConfig* config = FindConfig(configId)) {
        _items.push_back(std::make_unique<InventoryItem>(*config, InventoryItemData{.Id = _nextItemId++}));
        OnItemAmountChange(*_items.back());
    }
}

// Uses the same choice of pieces as PreviewMerge, so for the same list the preview and the result
// agree.
void InventorySystem::UpgradeItem(InventoryItem& item, const std::vector<InventoryItem*>& mergeItems) {
    const std::vector<InventoryItem*> merged = MergedPieces(item, mergeItems);
    for (const InventoryItem* piece : merged)
        item.Data.Exp += piece->Data.Exp + piece->Config.ExpValue;
    // Erased only after their experience has been added, because the data goes with them. Pointers
    // to these pieces in mergeItems dangle from here on.
    std::erase_if(_items, [&](const std::unique_ptr<InventoryItem>& piece) {
        return std::ranges::count(merged, piece.get()) > 0;
    });
    // The piece may be worn, and its level may just have risen.
    UpdateItemsBoost();
    OnItemUpgrade(item);
}

// Works out what UpgradeItem would give and changes nothing. CapReached is also true for an empty
// list if the piece is at its top level already.
MergeOutcome InventorySystem::PreviewMerge(const InventoryItem& item,
                                           const std::vector<InventoryItem*>& mergeItems) const {
    float experience = item.Data.Exp;
    for (const InventoryItem* piece : MergedPieces(item, mergeItems))
        experience += piece->Data.Exp + piece->Config.ExpValue;
    const int level = LevelAt(item, experience);
    return {
        .Experience = experience,
        .Level = level,
        .Fraction =
            static_cast<float>(_math->GetValue(GameParamType::InventoryItemExpProgress, 0, experience, item.Config.Id)),
        .CapReached = level >= item.Config.MaxLevel,
    };
}

// Picks the pieces that a merge really uses, in the order of the list. The level is checked before
// each piece, so the one that reaches the top is still taken and the rest are kept. If the top
// level needs 200, the piece has 90 and each other gives 50, three are taken: 140, 190, 240.
std::vector<InventoryItem*> InventorySystem::MergedPieces(const InventoryItem& item,
                                                          const std::vector<InventoryItem*>& mergeItems) const {
    std::vector<InventoryItem*> merged;
    float experience = item.Data.Exp;
    for (InventoryItem* piece : mergeItems) {
        // Whatever the list says, neither the piece itself nor one that a slot names may go, nor one twice.
        const bool owned = std::ranges::any_of(_items, [&](const auto& owned) { return owned.get() == piece; });
        // The test for ownership comes first, so a null pointer, or one to no owned piece, is
        // skipped before anything reads through it.
        if (!owned || piece == &item || piece->Data.IsEquipped || std::ranges::count(merged, piece) > 0)
            continue;
        if (LevelAt(item, experience) >= item.Config.MaxLevel)
            break;
        experience += piece->Data.Exp + piece->Config.ExpValue;
        merged.push_back(piece);
    }
    return merged;
}

// The experience goes in as the value and the table row's id as the target. The level argument is
// 0, since the level is what is asked for.
int InventorySystem::LevelAt(const InventoryItem& item, float experience) const {
    return ToInt(_math->GetValue(GameParamType::InventoryItemLevel, 0, experience, item.Config.Id));
}

// Spending lowers the amount but leaves the piece in _items, even at 0. A worn piece has the
// amount 0, so asking for 1 of it gives null.
InventoryItem* InventorySystem::TrySpendItem(int id, int amount) {
    InventoryItem* item = GetItemData(id);
    if (!item || item->Data.Amount < amount)
        return nullptr;
    item->Data.Amount -= amount;
    OnItemAmountChange(*item);
    return item;
}

// Slots are equal when id and type match, so registering one again returns the known slot with
// whatever it holds, and the ItemId passed in is ignored.
const InventorySlotData& InventorySystem::RegisterItemSlot(const InventorySlotData& slot) {
    const auto known = std::ranges::find(_slots, slot);
    return known != _slots.end() ? *known : _slots.emplace_back(slot);
}

bool InventorySystem::IsItemEquipped(int id) const {
    return FindBy(_slots, &InventorySlotData::ItemId, id) != nullptr;
}

// Puts on a piece from stock, in the place of another if no slot for its body part is empty. A
// piece that is worn already has the amount 0 and is turned away.
void InventorySystem::TryEquipItem(InventoryItem* item) {
    TargetWithItemsData* target = _targets->GetCurrentTarget();
    if (!item || item->Data.Amount <= 0 || !target)
        return;
    InventorySlotData* slot = FindSlotFor(item->Config.SlotType);
    if (!slot)
        return;

    // The old piece goes back to stock before the next line overwrites its id, which is how it is
    // found.
    if (InventoryItem* replaced = GetItemData(slot->ItemId))
        SetWorn(*replaced, false);
    slot->ItemId = item->Data.Id;
    SetWorn(*item, true);
    AddOnce(*target, *slot);

    UpdateItemsBoost();
    RedrawItemsOnMainCharacter();
    SoundEvents::Play(GameSoundType::EquipItem);
    OnItemAmountChange(*item);
    OnEquipItem(*item);
}

void InventorySystem::TryUnEquipItem(InventoryItem* item) {
    if (const InventorySlotData* slot = item ? FindBy(_slots, &InventorySlotData::ItemId, item->Data.Id) : nullptr)
        TryUnEquipItem(item, *slot);
}

// Takes the piece off only if the current target wears it in this very slot. Equality of slots
// ignores what they hold, so the piece's id is compared as well.
void InventorySystem::TryUnEquipItem(InventoryItem* item, const InventorySlotData& slot) {
    TargetWithItemsData* target = _targets->GetCurrentTarget();
    if (!item || !target)
        return;
    const auto worn = std::ranges::find_if(target->InventorySlots, [&](const InventorySlotData* filled) {
        return *filled == slot && filled->ItemId == item->Data.Id;
    });
    if (worn == target->InventorySlots.end())
        return;

    (*worn)->ItemId = 0;
    SetWorn(*item, false);
    // Comes after the slot was emptied through `worn`, because erasing makes the iterator invalid.
    target->InventorySlots.erase(worn);

    UpdateItemsBoost();
    RedrawItemsOnMainCharacter();
    OnItemAmountChange(*item);
    OnUnEquipItem(*item);
}

void InventorySystem::UpdateOnSceneCharEquip() {
    IEquipmentView* view = _views->FindEquipmentView(CharacterSkin::Character0);
    if (!view)
        return;
    // Kept even while the skin is still loading, because OnSkinLoaded reaches the view through
    // this pointer.
    _mainCharacter = view;
    if (view->IsSkinLoaded())
        RedrawItemsOnMainCharacter();
    else
        view->OnSkinUpdate.Add(this, &InventorySystem::OnSkinLoaded);
}

// Builds the boost anew from the worn pieces, so whatever changes those pieces or their experience
// has to call it.
void InventorySystem::UpdateItemsBoost() {
    Boost* boost = _boosts->GetBoost(BoostSourceType::InventoryItemsBoost, BoostSourceId);
    if (!boost)
        return;

    float sum = 0;
    for (const auto& item : _items) {
        if (!item->Data.IsEquipped)
            continue;
        const int level = GetItemLevel(*item);
        for (const auto& [type, value] : item->Config.Boosts) {
            // The formula gives percent: two worn pieces with 15 and 10 make a boost of 0.25.
            if (type == GameParamType::InventoryItemSoftBoost)
                sum += static_cast<float>(_math->GetValue(type, level, value, item->Config.Id)) / Percent;
        }
    }
    boost->SetBoostK(sum);
}

void InventorySystem::InitGameLogic() {
    const Node* scene = _levels->GetSceneRoot();
    if (auto* screen = scene ? scene->FindBelow<IInventoryPlayerView>() : nullptr)
        screen->InitSlots();
}

bool InventorySystem::Load(bool /*clearData*/) {
    const std::optional<InventorySaveData> saved = Saves::Read<InventorySaveData>(_keys->Inventory);
    if (!saved)
        return true;
    for (const auto& [configId, data] : saved->Items) {
        if (const InventoryItemConfig* config = FindConfig(configId))
            _items.push_back(std::make_unique<InventoryItem>(*config, data));
        // Counts a piece whose row is gone too, so that its id doesn't pass to a new piece now.
        // Saved ids 3 and 7 make the next id at least 8. The sum is a double, in which the largest
        // int plus one doesn't overflow.
        _nextItemId = std::max(_nextItemId, ToInt(data.Id + 1.0));
    }
    // Slots come after the pieces, because RestoreSlot looks up the piece that a slot names.
    for (const InventorySlotData& slot : saved->Slots)
        RestoreSlot(slot);
    return true;
}

SaveData InventorySystem::GetData() {
    InventorySaveData record{.Items = {}, .Slots = {_slots.begin(), _slots.end()}};
    for (const auto& item : _items)
        record.Items.push_back({item->Config.Id, item->Data});
    return Saves::Write(_keys->Inventory, record);
}

void InventorySystem::InitSceneObjects() {
    UpdateOnSceneCharEquip();
    // Load fills pieces and slots but leaves the boost alone, so it is brought up to date here.
    UpdateItemsBoost();
}

const InventoryItemConfig* InventorySystem::FindConfig(int configId) const {
    return FindBy(_balance->MainGame().InventoryItems, &InventoryItemConfig::Id, configId);
}

// The first empty one for the body part, or else its first.
InventorySlotData* InventorySystem::FindSlotFor(CharacterBodyPart bodyPart) {
    for (InventorySlotData& slot : _slots) {
        if (slot.SlotType == bodyPart && slot.IsEmpty())
            return &slot;
    }
    return FindBy(_slots, &InventorySlotData::SlotType, bodyPart);
}

// A slot stays empty when the table no longer has its piece.
void InventorySystem::RestoreSlot(const InventorySlotData& saved) {
    // Found by id alone; the body part stays that of the registered slot. A saved slot that nobody
    // registered is dropped.
    InventorySlotData* slot = FindBy(_slots, &InventorySlotData::SlotId, saved.SlotId);
    if (!slot || !GetItemData(saved.ItemId))
        return;
    // The piece was saved with its own IsEquipped and Amount, so SetWorn must not run here, or the
    // amount would be counted down twice.
    slot->ItemId = saved.ItemId;
    if (TargetWithItemsData* target = _targets->GetCurrentTarget())
        AddOnce(*target, *slot);
}

void InventorySystem::OnSkinLoaded() {
    // Only the first skin is waited for. Later changes of equipment redraw the character directly.
    _mainCharacter->OnSkinUpdate.RemoveAll(this);
    RedrawItemsOnMainCharacter();
}

void InventorySystem::RedrawItemsOnMainCharacter() {
    const TargetWithItemsData* target = _targets->GetCurrentTarget();
    if (!_mainCharacter || !target)
        return;
    // Each drawn part is sent every time, also one without a piece, so that the view hears of
    // pieces that were taken off.
    for (const CharacterBodyPart part : DrawnParts) {
        const InventorySlotData* const* slot = FindBy(target->InventorySlots, &InventorySlotData::SlotType, part);
        const InventoryItem* item = slot ? GetItemData((*slot)->ItemId) : nullptr;
        _mainCharacter->ChangeEquipItem(part, item ? item->Config.SkeletonName : std::string_view());
    }
}

} // namespace tillside
