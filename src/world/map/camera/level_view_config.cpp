#include "world/map/camera/level_view_config.h"

#include "core/scene/scene_environment_view.h"
#include "core/tools/find.h"

namespace tillside {

REGISTER_COMPONENT(LevelViewConfig);

LevelViewConfig::LevelViewConfig() = default;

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
