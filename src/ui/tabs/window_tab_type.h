/*
 * Gives the kinds of window tab fixed numbers, with None for no kind.
 */
#pragma once

#include "engine/data/reflect.h"

namespace tillside {

ENUM(WindowTabType, None = 0, TargetProduct = 1, WorkerSlots = 2);

} // namespace tillside
