#pragma once

#include "ui/buttons/base_button.h"

namespace tillside {

// The button that closes the window it stands in.
class CloseWindowButton final : public BaseButton {};

// The dimmed panel behind a window: a tap on the BaseButton of its node is a tap on the close button.
class WindowBack final : public BaseUIView {
public:
    void Init(BaseButton& closeButton);

private:
    Ref<BaseButton> _button{this, "."};
};

} // namespace tillside
