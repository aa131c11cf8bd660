#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/scene/base_view.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "world/views/anchors.h"
#include "world/views/view_factory.h"

namespace tillside {

// The product that a worker carries, and its value.
class ItemResourceView final : public BaseView {
public:
    void Follow(Node& target);
    // Catches up, if the target has moved.
    void Tick();

    void SetData(const Sprite& sprite, std::string_view value);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    void UpdatePosition();

    Ref<Image> _icon{this, "Icon"};
    Ref<Text> _resourceText{this, "Value"};
    Handle<Node> _target;
    Handle<ViewAnchor> _anchor;
    Vec3 _lastRecordedPos;
};

class ItemResourceViewFactory final : public WorldViewFactory<ItemResourceView>, public ITickableSystem {
public:
    ItemResourceView& Spawn(Node& target);

    void Tick(float deltaTime) override;
};

} // namespace tillside
