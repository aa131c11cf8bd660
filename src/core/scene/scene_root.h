#pragma once

#include "core/scene/base_view.h"

namespace tillside {

// Marks the root node of a scene.
class SceneRoot final : public BaseView {};

} // namespace tillside
