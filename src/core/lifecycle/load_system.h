#pragma once

#include "engine/base/object.h"

#include <string>
#include <vector>

namespace tillside {

// One system's record, as it is stored.
struct SaveData {
    std::string Key;
    std::string JsonData;
};

// A system that keeps state. "core/lifecycle/saves.h" has what both operations need.
class ILoadSystem : public virtual Object {
public:
    // `clearData` is set when a level is entered for the first time. False keeps all later systems from loading.
    virtual bool Load(bool clearData) = 0;
    virtual SaveData GetData() = 0;
    // Keys of older records that this system has taken over. They go out empty, so that a copy which still holds one
    // drops it, rather than hand it over again.
    virtual std::vector<std::string> GetRetiredKeys() const { return {}; }
};

} // namespace tillside
