#include "ui/views/level_ui.h"

#include "core/scene/assets_inject_holder.h"
#include "core/scene/templates_installer.h"

namespace tillside {

REGISTER_COMPONENT(LevelUI);

Task<> LevelUI::Initialize(TemplatesInstaller* installer) {
    if (_instance || _assetReference.empty() || !installer)
        co_return;
    _instance = &GetNode().Instantiate(ChooseTemplate());
    installer->AddInstallBindings({this});
    if (const auto* holder = _instance->Get<AssetsInjectHolder>())
        installer->AddInstallBindings(holder->GetAssetsToInject());
}

const std::string& LevelUI::ChooseTemplate() const {
    const Vec2 size = GetNode().GetSize();
    return size.Y > size.X || _assetReferenceLandscape.empty() ? _assetReference : _assetReferenceLandscape;
}

} // namespace tillside
