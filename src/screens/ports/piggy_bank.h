#pragma once

#include "engine/base/object.h"

namespace tillside {

// The piggy bank, for its badge and for developers.
class IPiggyBank : public virtual Object {
public:
    virtual bool BankIsFull() const = 0;
    virtual void FillIn() = 0;
};

} // namespace tillside
