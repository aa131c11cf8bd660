#pragma once

#include "core/balance/rows/merge2_rows.h"
#include "engine/base/event.h"

#include <memory>
#include <optional>

namespace tillside {

class IMergeSlotView;

// What a cell allows. A merge onto a locked cell frees it, and a merge beside a blocked one locks it.
ENUM(SlotViewState, FreeSlot = 0, LockedSlot = 1, BlockedSlot = 2);

// What stands in a cell: an object, or a box with the objects still inside it.
class Merge2Data final : public Object {
public:
    // A box has given out its last object.
    Event<> OnConfigsListEmpty;

    // Each makes this an object of a row, or a box of a row, and hands it back.
    Merge2Data& SetData(int id, const Merge2Config& objectRow);
    Merge2Data& SetData(int id, const Merge2BoxConfig& boxRow);
    void SetBoxObjectsList(std::vector<Merge2Config> configs) { _configs = std::move(configs); }

    // Only among what was made since the level was loaded.
    int GetId() const { return _id; }
    const std::string& SpriteStr() const { return _spriteName; }
    bool IsBoxObject() const { return _isBox; }
    int GetBoxId() const { return _boxId; }
    // An object's own row; a box's next object.
    const Merge2Config& GetConfig() const { return _configs.front(); }
    const std::vector<Merge2Config>& GetConfigs() const { return _configs; }
    // An object's level, or a box's next object's.
    int GetLevel() const { return _configs.empty() ? 0 : _configs.front().level; }
    // A box with nothing left in it can't stand on the board.
    bool IsValid() const { return !_configs.empty(); }

    // The next object of a box, which leaves it; nothing for an object.
    std::optional<Merge2Config> GetConfigFromBox();

private:
    int _id = 0;
    std::string _spriteName;
    int _boxId = 0;
    bool _isBox = false;
    std::vector<Merge2Config> _configs;
};

// A cell's content is shared: a box's last object may empty the cell while it is being taken out.
using Merge2Content = std::shared_ptr<Merge2Data>;

// One drop: the cell of the dragged object, and the cell it was let go over.
struct MergeData {
    IMergeSlotView* DroppedSlotData = nullptr;
    IMergeSlotView* DropHandlerSlotData = nullptr;
};

// One cell as it is stored.
struct MergeSlotGridData {
    // An object's level; 0 for a box or an empty cell.
    int Level = 0;
    int BoxId = 0;
    // A box's levels, the next first; nothing for anything else.
    std::optional<std::vector<int>> BoxItemLevels;

    RECORD(Level, BoxId, BoxItemLevels)
};

} // namespace tillside
