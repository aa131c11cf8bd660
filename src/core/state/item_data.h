#pragma once

#include "core/balance/rows/item_rows.h"
#include "engine/base/event.h"

namespace tillside {

// The state of one room in the loaded level. At level 0 it is not built yet.
class ItemData final : public Object {
public:
    explicit ItemData(const ItemConfig& config) : _config(&config), _level(config.StartLevel) {}

    Event<> OnItemDataChanged;

    const ItemConfig& GetConfig() const { return *_config; }
    int GetId() const { return _config->ItemId; }
    int GetLevel() const { return _level; }
    bool IsBuilt() const { return _level > 0; }
    bool IsUnlocked() const { return _unlocked; }

    // These raise the event.
    void Upgrade() { SetLevel(_level + 1); }
    void SetLevel(int level);
    void Unlock();

    // These don't. The reset also drops the listeners.
    void SetConfig(const ItemConfig& config) { _config = &config; }
    void ResetLogic();

private:
    const ItemConfig* _config;
    int _level;
    bool _unlocked = false;
};

} // namespace tillside
