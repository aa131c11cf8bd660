/*
 * Registers a marker component that adds no behaviour of its own.
 */
#include "core/scene/scene_root.h"

namespace tillside {

REGISTER_COMPONENT(SceneRoot);

} // namespace tillside
