#pragma once

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

// One reward of a pack, which its card or window fills. A template may leave out any of its parts.
class RewardView final : public BaseUIView {
public:
    void SetIcon(const Sprite& icon);
    void SetTitle(std::string_view title);
    void SetValue(std::string_view value);

private:
    OptionalRef<Image> _icon{this, "Icon"};
    OptionalRef<Text> _title{this, "Title"};
    OptionalRef<Text> _value{this, "Value"};
};

} // namespace tillside
