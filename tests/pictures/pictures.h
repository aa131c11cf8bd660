#pragma once

#include "support/play.h"

namespace tillside {

// What scripts/screens runs: each of these plays up to something worth seeing and calls game.Screenshot("Name").
// Every picture is also looked at for text too small to read and targets too small to hit.
class Pictures : public Play {
protected:
    Pictures() { Player::ChecksLegibility = true; }
    ~Pictures() override { Player::ChecksLegibility = false; }

    // The same as the driver's, in the language that was asked for.
    void Start(Launch launch = PastTutorial());
    void Begin(Launch launch = PastTutorial());
};

} // namespace tillside
