/*
 * Decides merges, opens covered cells around them, and fills, restores and records the board.
 * Cells are addressed by their index in the holder's list, which gives both the neighbours and the
 * place of a saved record. The holder must therefore have collected its cells before InitGameLogic
 * runs here. The start fill comes first, and Load then lays the saved records over it.
 */
#include "minigame/merge2/merge_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/media/sound_events.h"
#include "core/resources/game_resources.h"
#include "core/tools/find.h"
#include "engine/base/error.h"

namespace tillside {

MergeSystem::MergeSystem() = default;

// Moves no object itself: the caller empties the source and places the returned object. The sound
// and the changes of cell state come after the last check, so a refused merge leaves no trace.
Merge2Content MergeSystem::TryMerge2(const MergeData& mergeData) {
    if (!mergeData.DroppedSlotData || !mergeData.DropHandlerSlotData)
        return nullptr;
    if (!IsPetsAbleToMerge(mergeData))
        return nullptr;
    // Two objects of level 3 need a row for level 4. The highest level has no next row, so its
    // objects don't merge.
    const Merge2Config* result =
        FindBy(Objects(), &Merge2Config::level, mergeData.DroppedSlotData->Data()->GetLevel() + 1);
    if (!result)
        return nullptr;

    SoundEvents::Play(GameSoundType::Merge);
    IMergeSlotView& target = *mergeData.DropHandlerSlotData;
    // Freed before the caller places the result, because SetData lets an object be dragged only
    // from a free cell.
    if (target.GetSlotViewState() != SlotViewState::FreeSlot)
        target.ChangeSlotState(SlotViewState::FreeSlot);

    const std::vector<IMergeSlotView*>& cells = _board->GetAllSlots();
    // The target still holds its old object here, and ids are unique on the board, so the id leads
    // to the target's index.
    const int targetId = target.Data()->GetId();
    for (size_t index = 0; index < cells.size(); ++index) {
        if (cells[index]->Data() && cells[index]->Data()->GetId() == targetId) {
            CheckNeighbourCells(static_cast<int>(index));
            break;
        }
    }
    return _spawn->GenerateNewData(*result);
}

bool MergeSystem::IsPetsAbleToMerge(const MergeData& mergeData) const {
    const Merge2Content& dragged = mergeData.DroppedSlotData->Data();
    const Merge2Content& target = mergeData.DropHandlerSlotData->Data();
    // The ids must differ, or an object dropped on its own cell would merge with itself.
    return dragged && target && dragged->GetLevel() == target->GetLevel() && dragged->GetId() != target->GetId();
}

void MergeSystem::CheckNeighbourCells(int targetIndex) {
    const std::vector<IMergeSlotView*>& cells = _board->GetAllSlots();
    const int count = static_cast<int>(cells.size());
    // At least 1, since the column is a remainder of a division by it.
    const int columns = std::max(1, _board->GetColumsCount());
    const int column = targetIndex % columns;

    // With 5 columns and 12 cells, target 9 is in column 4. Above it is 4, below it 14 would be
    // past the end, left is 8, and to the right the row ends, so only 4 and 8 are neighbours.
    std::vector<int> neighbours;
    if (targetIndex - columns >= 0)
        neighbours.push_back(targetIndex - columns);
    if (targetIndex + columns < count)
        neighbours.push_back(targetIndex + columns);
    if (column != 0)
        neighbours.push_back(targetIndex - 1);
    if (column != columns - 1 && targetIndex + 1 < count)
        neighbours.push_back(targetIndex + 1);

    for (const int index : neighbours) {
        // Compares by the order of the enumerators, so reordering SlotViewState changes which
        // cells open. A blocked cell becomes locked here, and a merge onto it then frees it.
        if (cells[index]->GetSlotViewState() >= SlotViewState::BlockedSlot)
            cells[index]->ChangeSlotState(SlotViewState::LockedSlot);
    }
}

void MergeSystem::InitGameLogic() {
    for (IMergeSlotView* cell : _board->GetAllSlots()) {
        // Zero marks a cell that starts empty.
        if (cell->OnStartLevel() <= 0)
            continue;
        if (const Merge2Config* row = FindBy(Objects(), &Merge2Config::level, cell->OnStartLevel()))
            Place(*cell, _spawn->GenerateNewData(*row));
    }
}

bool MergeSystem::Load(bool /*clearData*/) {
    // Through the save system, which also has what came from the cloud.
    if (const std::string text = Saves::GetSaveDataByKey(_keys->MergeBoard); !text.empty())
        LoadSave(text);
    return true;
}

void MergeSystem::LoadSave(const std::string& text) {
    try {
        // If the text can't be parsed, the exception comes before the assignment, so the records
        // and the cells stay as they were.
        _records = FromJson<std::vector<MergeSlotGridData>>(text);
    } catch (const Error&) {
        return;
    }
    const std::vector<IMergeSlotView*>& cells = _board->GetAllSlots();
    // Stops at the shorter list: with 20 cells and 16 records, the last 4 cells keep their start
    // fill.
    for (size_t index = 0; index < cells.size() && index < _records.size(); ++index)
        Restore(*cells[index], _records[index]);
}

// A row that is gone leaves the cell as the start fill made it.
void MergeSystem::Restore(IMergeSlotView& cell, const MergeSlotGridData& record) {
    // The box id is looked at first, so a record that has one is restored as a box whatever its
    // level says.
    if (record.BoxId > 0) {
        const Merge2BoxConfig* row = FindBy(_balance->MainGame().Merge2Boxes, &Merge2BoxConfig::ID, record.BoxId);
        if (!row)
            return;
        Merge2Content box = _spawn->GenerateBoxData(*row);
        std::vector<Merge2Config> entries;
        for (const int level : record.BoxItemLevels.value_or(std::vector<int>{})) {
            if (const Merge2Config* object = FindBy(Objects(), &Merge2Config::level, level))
                entries.push_back(*object);
        }
        // Replaces the list of the newly made box with what was left at the save, so objects
        // already given out don't come back. Saved levels without a row are dropped.
        box->SetBoxObjectsList(std::move(entries));
        // A box with nothing left to give can't stand on the board.
        if (box->IsValid())
            Place(cell, box);
        else
            cell.SetData(nullptr, {});
    } else if (record.Level > 0) {
        if (const Merge2Config* row = FindBy(Objects(), &Merge2Config::level, record.Level))
            Place(cell, _spawn->GenerateNewData(*row));
    } else {
        // Emptied on purpose: the start fill may have put an object here that the player has since
        // merged or moved away.
        cell.SetData(nullptr, {});
    }
}

void MergeSystem::Place(IMergeSlotView& cell, const Merge2Content& content) {
    cell.SetData(content, _resources->GetSprite(content->SpriteStr()));
}

SaveData MergeSystem::GetData() {
    // The records aren't updated as the board changes, so they are taken from the cells just
    // before writing.
    UpdateSLotsData();
    return Saves::Write(_keys->MergeBoard, _records);
}

void MergeSystem::UpdateSLotsData() {
    const std::vector<IMergeSlotView*>& cells = _board->GetAllSlots();
    // Grows but doesn't shrink, so loaded records beyond the last cell are written back unchanged.
    if (_records.size() < cells.size())
        _records.resize(cells.size());
    for (size_t index = 0; index < cells.size(); ++index) {
        MergeSlotGridData& record = _records[index];
        // Cleared first, because a box id left from an earlier save would win over the level in
        // Restore and bring the old box back.
        record = {};
        const Merge2Content& content = cells[index]->Data();
        if (content && content->IsBoxObject()) {
            record.BoxId = content->GetBoxId();
            record.BoxItemLevels.emplace();
            for (const Merge2Config& entry : content->GetConfigs())
                record.BoxItemLevels->push_back(entry.level);
        } else if (content) {
            record.Level = content->GetLevel();
        }
    }
}

const std::vector<Merge2Config>& MergeSystem::Objects() const {
    return _balance->MainGame().Merge2Objects;
}

} // namespace tillside
