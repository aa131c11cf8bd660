#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "economy/boxes/store_box_storage_system.h"

namespace tillside {

struct SaveKeys;

// Keeps a live event's unopened boxes in its own save, apart from the main game's.
class EventStoreBoxStorageSystem final : public BaseStoreBoxStorageSystem, public IInitGameLogic, public ILoadSystem {
public:
    EventStoreBoxStorageSystem();

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;

protected:
    int GetCount(GameParamType type) const override;
    void AddToCount(GameParamType type, int amount) override;

private:
    Inject<SaveKeys> _keys{this};
    BoxStorageSaveData _record;
};

} // namespace tillside
