#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/container/inject.h"
#include "minigame/merge2/merge_board.h"

namespace tillside {

class GameBalanceConfigs;
class GameResources;
struct SaveKeys;

// The board's rules: two objects of one level merge into one of the next, and a merge opens the cells beside it. It
// fills the board when a level starts and keeps it, also from one location to the next.
class MergeSystem final : public IMergeSystem, public IInitGameLogic, public IInitSceneObjects, public ILoadSystem {
public:
    MergeSystem();

    Merge2Content TryMerge2(const MergeData& mergeData) override;
    bool IsPetsAbleToMerge(const MergeData& mergeData) const;
    // A blocked cell above, below or beside that one becomes locked.
    void CheckNeighbourCells(int targetIndex);

    // Each cell receives the object of its start level.
    void InitGameLogic() override;
    void InitSceneObjects() override {}

    // The stored board replaces the start fill, also in a location entered for the first time.
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void UpdateSLotsData();

private:
    void LoadSave(const std::string& text);
    void Restore(IMergeSlotView& cell, const MergeSlotGridData& record);
    void Place(IMergeSlotView& cell, const Merge2Content& content);
    const std::vector<Merge2Config>& Objects() const;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<IMerge2SpawnSystem> _spawn{this};
    Inject<IMergeSlotsHolder> _board{this};
    Inject<GameResources> _resources{this};
    Inject<SaveKeys> _keys{this};

    // One for each cell, in board order; a stored board may have left more.
    std::vector<MergeSlotGridData> _records;
};

} // namespace tillside
