#pragma once

#include "engine/container/inject.h"
#include "minigame/merge2/merge_board.h"

namespace tillside {

class GameBalanceConfigs;

// Makes every object and box of the board, numbered from 1 at each level load.
class Merge2SpawnSystem final : public IMerge2SpawnSystem {
public:
    Merge2SpawnSystem();

    void SpawnObject(int level, Node* from) override;
    Merge2Content GenerateNewData(const Merge2Config& objectRow) override;
    Merge2Content GenerateBoxData(const Merge2BoxConfig& boxRow) override;

    int GetUniqId() { return _dataUniqId++; }
    bool IsMaxLevelInTheGame(int level) const;

private:
    Inject<GameBalanceConfigs> _balance{this};
    Inject<IMergeSlotsHolder> _board{this};

    int _dataUniqId = 1;
};

} // namespace tillside
