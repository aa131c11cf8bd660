#pragma once

#include "core/scene/base_view.h"
#include "engine/scene/fields.h"

namespace tillside {

// The place in a level where its scenery is made from a template.
class SceneEnvironmentView final : public BaseView {
public:
    FIELDS(BaseView, _envRef)

    // Makes the scenery, unless it is there already.
    void Init() override;

private:
    std::string _envRef;
    Handle<Node> _environment;
};

} // namespace tillside
