/*
 * Picks the camera's opening size, finds a level's traffic by type and starts the scenery, which
 * is skipped when the level has no _environmentView.
 */
#include "world/map/camera/level_view_config.h"

#include "core/tools/find.h"

namespace tillside {

REGISTER_COMPONENT(LevelViewConfig);

float LevelViewConfig::GetStartSize() const {
    return _zoomCamOnStartLevel ? _cameraMobileScaleConfig.StartCamSize : _cameraMobileScaleConfig.DefaultCamSize;
}

const Environments* LevelViewConfig::FindEnvironments(EnvironmentType type) const {
    return FindBy(_environmentViews, &Environments::EnvironmentType, type);
}

void LevelViewConfig::CreateEnvironment() {
    if (_environmentView)
        _environmentView->Init();
}

} // namespace tillside
