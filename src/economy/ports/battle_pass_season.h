#pragma once

#include "engine/base/object.h"

namespace tillside {

// The running season of the battle pass.
class IBattlePassSeason : public virtual Object {
public:
    virtual void AdvanceSeason(float seconds) = 0;
};

} // namespace tillside
