#pragma once

#include "engine/data/reflect.h"

namespace tillside {

ENUM(Ease, Linear, SmoothStep, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
     InBack, OutBack, InOutBack);

// How far a movement has come at the fraction `t` of its time: 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace tillside
