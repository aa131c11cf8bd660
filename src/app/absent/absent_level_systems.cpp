#include "app/absent/absent_systems.h"

#include "engine/container/container.h"

namespace tillside {

void BindAbsentLevelSystems(Container& /*scope*/) {}

} // namespace tillside
