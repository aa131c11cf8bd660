#pragma once

#include "engine/base/object.h"

namespace tillside {

// What lets visitors into the level.
class ICustomerSpawning : public virtual Object {
public:
    // Lets visitors in at once if there is room, as after the limit was raised.
    virtual void CheckCustomerSpawn() = 0;
};

} // namespace tillside
