#pragma once

#include "core/scene/scene_context.h"
#include "engine/scene/fields.h"

namespace tillside {

// The root of a level's interface, which it builds from a template before the level's scope is installed.
class LevelUI final : public InitializableContextComponent {
public:
    // Also makes itself, and the components that the template's AssetsInjectHolder lists, services of the level.
    Task<> Initialize(TemplatesInstaller* installer) override;
    // The templates that the interfaces of a written-out scene are built from, either way up.
    static std::vector<std::string> TemplatesNamedIn(const Element& scene);

    FIELDS(InitializableContextComponent, _assetReference, _assetReferenceLandscape)

private:
    const std::string& ChooseTemplate() const;

    // Names of templates; the second may be empty.
    std::string _assetReference;
    std::string _assetReferenceLandscape;
    Handle<Node> _instance;
};

} // namespace tillside
