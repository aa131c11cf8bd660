#pragma once

#include "engine/base/object.h"

namespace tillside {

// The battle pass, for its badge and for developers.
class IBattlePass : public virtual Object {
public:
    // How many rewards are ready to claim.
    virtual int RewardsIsAvailable() const = 0;

    // The first leaves the season ten seconds; the second adds ten points.
    virtual void ResetBattlePass() = 0;
    virtual void AddPoints() = 0;
};

} // namespace tillside
