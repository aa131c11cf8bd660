/*
 * Builds a level's interface from one of two named templates, chosen by the shape of its node, and
 * hands itself and the template's listed components to the installer. TemplatesNamedIn reads such
 * names from a scene's element tree without building anything.
 */
#include "ui/views/level_ui.h"

#include "core/scene/assets_inject_holder.h"
#include "core/scene/templates_installer.h"

namespace tillside {

REGISTER_COMPONENT(LevelUI);

namespace {

void CollectTemplateNames(const Element& element, std::vector<std::string>& names) {
    if (element.Tag == "LevelUI" || element.Tag == "Add.LevelUI") {
        for (const std::string_view field : {"assetReference", "assetReferenceLandscape"}) {
            if (const std::string_view name = element.GetValue(field); !name.empty())
                names.emplace_back(name);
        }
    }
    for (const Element& child : element.Children)
        CollectTemplateNames(child, names);
}

} // namespace

Task<> LevelUI::Initialize(TemplatesInstaller* installer) {
    // A repeated call after a build changes nothing, and a landscape name alone is not enough to
    // build from.
    if (_instance || _assetReference.empty() || !installer)
        co_return;
    _instance = &GetNode().Instantiate(ChooseTemplate());
    installer->AddInstallBindings({this});
    if (const auto* holder = _instance->Get<AssetsInjectHolder>())
        installer->AddInstallBindings(holder->GetAssetsToInject());
}

std::vector<std::string> LevelUI::TemplatesNamedIn(const Element& scene) {
    std::vector<std::string> names;
    // Names come parents first, and one used twice is listed twice.
    CollectTemplateNames(scene, names);
    return names;
}

const std::string& LevelUI::ChooseTemplate() const {
    const Vec2 size = GetNode().GetSize();
    // A node of 1080 by 1920 takes the first template; a square one counts as landscape, if that
    // template is named.
    return size.Y > size.X || _assetReferenceLandscape.empty() ? _assetReference : _assetReferenceLandscape;
}

} // namespace tillside
