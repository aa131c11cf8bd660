#pragma once

#include "core/scene/base_view.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "world/views/view_factory.h"

namespace tillside {

// What a visitor has ordered, and how many. It stays where it was put.
class OrderBubbleView final : public BaseView {
public:
    void Init() override { Hide(); }

    void SetData(const Sprite& sprite, int amount);
    void UpdateCount(int count);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    Ref<Image> _icon{this, "Icon"};
    Ref<Text> _amount{this, "Amount"};
};

class OrderBubblesFactory final : public WorldViewFactory<OrderBubbleView> {
public:
    OrderBubbleView& Spawn(const Node& target);
};

} // namespace tillside
