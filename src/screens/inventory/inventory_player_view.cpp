/*
 * Dresses the character's figure according to the equipment slots and plays its animations. Each
 * slot is turned into a look, whose attachments are put on the skeleton. A cheer runs once, and
 * its completion leads back to the idle animation.
 */
#include "screens/inventory/inventory_player_view.h"

#include "core/resources/game_resources.h"
#include "core/tools/find.h"
#include "economy/inventory/inventory_system.h"

namespace tillside {

REGISTER_COMPONENT(InventoryPlayerView);

namespace {

constexpr std::string_view IdleAnimation = "idle";
constexpr std::string_view CheerAnimation = "cheer";

} // namespace

InventoryPlayerView::InventoryPlayerView() = default;

void InventoryPlayerView::OnCreated() {
    BaseView::OnCreated();
    _figure->OnComplete.Add(this, &InventoryPlayerView::Rest);
}

void InventoryPlayerView::InitSlots() {
    for (ItemSlotUI* slot : _slots)
        slot->Init();
}

void InventoryPlayerView::Redraw() {
    for (ItemSlotUI* slot : _slots)
        slot->Redraw();
    for (const InventorySlotData& slot : _inventory->GetAllSlots()) {
        if (const SkeletonItemConfig* look = FindLook(slot)) {
            for (const AttachmentConfig& part : look->Attachments)
                _figure->SetAttachment(part.SlotName, part.Attachment);
        }
    }
}

// An empty slot gives the body part's default look, which takes a removed piece off the figure.
// Null comes back when the character has no setup, the body part has no configuration, the item is
// unknown or no look bears its skeleton name.
const SkeletonItemConfig* InventoryPlayerView::FindLook(const InventorySlotData& slot) const {
    const CharacterViewSetup* setup = _resources->GetCharacterViewSetup(CharacterSkin::Character0);
    const CharacterViewBodyConfig* part = setup ? setup->GetBodyConfig(slot.SlotType) : nullptr;
    if (!part)
        return nullptr;
    if (slot.IsEmpty())
        return &part->DefaultItem;
    const InventoryItem* item = _inventory->GetItemData(slot.ItemId);
    return item ? FindBy(part->Attachements, &SkeletonItemConfig::ItemName, item->Config.SkeletonName) : nullptr;
}

void InventoryPlayerView::Cheer() {
    // It must not loop: its completion is what calls Rest.
    _figure->Play(CheerAnimation, /*loop=*/false);
}

void InventoryPlayerView::Rest() {
    // An idle animation that is already playing goes on instead of starting again.
    if (_figure->GetAnimation() != IdleAnimation)
        _figure->Play(IdleAnimation);
}

} // namespace tillside
