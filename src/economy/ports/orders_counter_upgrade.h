#pragma once

#include "engine/base/object.h"

namespace tillside {

// The upgrade that lets a visitor order more units at once.
class IOrdersCounterUpgrade : public virtual Object {
public:
    virtual int GetMaxOrdersCount() const = 0;
    virtual int GetOrdersCountLevel() const = 0;
    // Does nothing at the last level.
    virtual void UpgradeOrdersCounterLevel() = 0;
};

} // namespace tillside
