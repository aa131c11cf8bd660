#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_param_type.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class GameParam;
class GameParamFactory;

// The stored form for a level that keeps its boxes apart from the main game's.
struct BoxStorageSaveItem {
    GameParamType Type{};
    int Amount = 0;

    RECORD(Type, Amount)
};

struct BoxStorageSaveData {
    std::vector<BoxStorageSaveItem> Data;

    RECORD(Data)
};

// Counts the boxes that wait in the store to be opened. Any other type is ignored, and no count reads below 0.
class IStoreBoxStorageSystem : public virtual Object {
public:
    virtual void Change(GameParamType type, int amount) = 0;
    virtual int GetAmountBoxByType(GameParamType type) const = 0;
    virtual int GetAllBoxesAmount() const = 0;
};

// The rules of a box store of any kind of level. Where the counts are kept is the level's own.
class BaseStoreBoxStorageSystem : public IStoreBoxStorageSystem {
public:
    void Change(GameParamType type, int amount) final;
    int GetAmountBoxByType(GameParamType type) const final;
    int GetAllBoxesAmount() const final;

protected:
    BaseStoreBoxStorageSystem();

    // Only ever asked about the three types that the store sells. A count may have gone below 0.
    virtual int GetCount(GameParamType type) const = 0;
    virtual void AddToCount(GameParamType type, int amount) = 0;
};

// Keeps the counts in global params, so they follow the player to every location.
class StoreBoxStorageSystem final : public BaseStoreBoxStorageSystem, public IInitGameLogic {
public:
    StoreBoxStorageSystem();

    void InitGameLogic() override;

protected:
    int GetCount(GameParamType type) const override;
    void AddToCount(GameParamType type, int amount) override;

private:
    Inject<GameParamFactory> _params{this};
};

} // namespace tillside
