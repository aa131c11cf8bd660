#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// Where a reported failure happened. The server receives the name.
ENUM(ExceptionType, Unrecognized = 0, SaveLoadException = 1, SaveGetException = 2, InitGameLogicExc = 3,
     InitSceneObjectsExc = 4, InitNewLevelLogicExc = 5, ResetGameLogicExc = 6, InitLevelUiExc = 7, ResetLevelUiExc = 8,
     GameComponentException = 9);

} // namespace tillside
