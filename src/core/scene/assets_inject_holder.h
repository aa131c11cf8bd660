#pragma once

#include "core/scene/base_view.h"
#include "engine/scene/fields.h"

namespace tillside {

// On the root of a template: the components in it that the level's scope is to bind.
class AssetsInjectHolder final : public BaseView {
public:
    FIELDS(BaseView, _assetsToInject)

    const std::vector<Handle<Component>>& GetAssetsToInject() const { return _assetsToInject; }

private:
    std::vector<Handle<Component>> _assetsToInject;
};

} // namespace tillside
