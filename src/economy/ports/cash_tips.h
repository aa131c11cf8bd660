#pragma once

#include "engine/base/object.h"

namespace tillside {

// The tips that visitors leave, and their two upgrades. An upgrade does nothing at its last level.
class ICashTipsSystem : public virtual Object {
public:
    // How likely a tip is.
    virtual double GetChance() const = 0;
    virtual int GetLevel() const = 0;
    virtual void Upgrade() = 0;

    // How large it is, as a share of the income.
    virtual double GetDefaultValue() const = 0;
    virtual int GetValueLevel() const = 0;
    virtual void UpgradeValue() = 0;
};

} // namespace tillside
