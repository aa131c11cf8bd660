#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// What a task, a rank or an upgrade sets off when it starts or ends.
ENUM(TaskAction, None = 0, StartTutorial = 1, SetFlags = 2, StartOffer = 3);

} // namespace tillside
