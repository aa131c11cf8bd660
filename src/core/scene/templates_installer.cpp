/*
 * Collects components until there is a scope, then binds them into it. `_installedInto` decides
 * which: while it is empty additions wait in the list, and afterwards they are bound without being
 * listed.
 */
#include "core/scene/templates_installer.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(TemplatesInstaller);

void TemplatesInstaller::InstallBindings(Container& scope) {
    // Set before ForceInstall, which binds through it.
    _installedInto = &scope;
    ForceInstall(_components);
}

void TemplatesInstaller::AddInstallBindings(const std::vector<Handle<Component>>& components) {
    if (_installedInto) {
        ForceInstall(components);
        return;
    }
    for (Component* component : components) {
        // Compares addresses, so a component that is already listed isn't bound a second time.
        if (std::ranges::find(_components, component, &Handle<Component>::Get) == _components.end())
            _components.emplace_back(component);
    }
}

void TemplatesInstaller::ForceInstall(const std::vector<Handle<Component>>& components) {
    for (Component* component : components) {
        // Binding needs a reference, so an empty handle is skipped.
        if (component)
            _installedInto->BindComponent(*component);
    }
}

} // namespace tillside
