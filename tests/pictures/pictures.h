#pragma once

#include "support/play.h"

namespace tillside {

// What scripts/screens runs: each of these plays up to something worth seeing and calls game.Screenshot("Name").
class Pictures : public Play {
protected:
    // The same as the driver's, in the language that was asked for.
    void Start(Launch launch = PastTutorial());
    void Begin(Launch launch = PastTutorial());
};

} // namespace tillside
