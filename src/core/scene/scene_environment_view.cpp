/*
 * Instantiates the template named by `_envRef` and keeps a handle to the result, by which a
 * repeated Init knows to make no second one.
 */
#include "core/scene/scene_environment_view.h"

namespace tillside {

REGISTER_COMPONENT(SceneEnvironmentView);

void SceneEnvironmentView::Init() {
    if (!_environment)
        _environment = &GetNode().Instantiate(_envRef);
}

} // namespace tillside
