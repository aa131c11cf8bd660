#pragma once

#include "engine/base/task.h"

namespace tillside {

// What the loading chains ask of the server's temporary offers.
class ITemporaryOffersLoader : public virtual Object {
public:
    virtual Task<> Init() = 0;
    // The time that each offer has left, after a level change.
    virtual void RecalculateProgressTime() = 0;
};

} // namespace tillside
