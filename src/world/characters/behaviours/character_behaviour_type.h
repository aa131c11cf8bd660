/*
 * Lists the kinds under which behaviours are pooled and looked up.
 */
#pragma once

#include "engine/data/reflect.h"

namespace tillside {

ENUM(CharacterBehaviourType, None = 0, EnvironmentCharacter = 1, DefaultWorker = 2, DefaultCustomer = 3, Realtor = 4,
     DefaultWaiter = 5);

} // namespace tillside
