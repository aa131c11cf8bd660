/*
 * Holds one piece to be improved and the pieces chosen to be merged into it, and redraws its parts
 * separately, so that a tap refreshes only what depends on the selection.
 */
#pragma once

#include "engine/effects/clip_player.h"
#include "engine/effects/particles.h"
#include "screens/inventory/equipment_list.h"
#include "screens/inventory/merge_progress_bar.h"
#include "ui/windows/base_window.h"

namespace tillside {

class IMath;
// A declaration is enough for a return type here. Code that calls Preview needs the full
// definition.
struct MergeOutcome;
class TextMessageFactory;

// Merges spare pieces of equipment into one, which gains their experience.
class InvItemUpgradeWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    InvItemUpgradeWindow();

    // Raised after the inventory has been changed and the window redrawn.
    Event<> OnMergeSuccess;

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;

private:
    void OnMergeItemClicked(InventoryItemUI& view);
    void OnMergeClicked();
    void CheckForSelection(InventoryItemUI& view);

    void RedrawBaseInfo();
    void RedrawItems();
    // The texts that depend on the selection, and whether the merge button can be pressed. The bar
    // and the list have their own methods.
    void Redraw();
    void RedrawProgress();
    std::string DescribeBoosts(int levelNow, int levelAfter) const;

    std::vector<InventoryItem*> Chosen() const;
    // What the piece would come to with all that is selected.
    MergeOutcome Preview() const;

    Inject<IInventorySystem> _inventory{this};
    Inject<IMath> _math{this};
    Inject<TextMessageFactory> _messages{this};

    Ref<Text> _nameText{this, "Title"};
    Ref<Text> _rarityText{this, "Quality"};
    Ref<Text> _levelIncreaseText{this, "LevelIncrease"};
    Ref<Text> _boostsText{this, "Boosts"};
    Ref<Text> _mergeWarningText{this, "Warning"};
    Ref<EquipmentTile> _tile{this, "Subject/EquipmentTile"};
    Ref<ClipPlayer> _mergeClip{this, "Subject"};
    Ref<Particles> _mergeSparkles{this, "Subject/Sparkles"};
    Ref<MergeProgressBar> _progress{this, "Progress"};
    Ref<EquipmentList> _candidates{this, "Candidates"};
    Ref<BaseButton> _mergeButton{this, "Merge"};

    // Set by Open. The redraws and the preview dereference it, so they must not run earlier.
    Handle<InventoryItem> _currentItem;
    // In the order of choice and without duplicates, since a second tap removes a piece.
    std::vector<Handle<InventoryItem>> _selectedItems;
};

} // namespace tillside
