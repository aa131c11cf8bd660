#pragma once

#include "engine/tween/tween.h"
#include "ui/buttons/base_button.h"

namespace tillside {

// A button that can show its node "Wait", in which "WaitIcon" spins.
class WaitingBaseButton : public BaseButton {
public:
    void EnableWait();
    void DisableWait();

private:
    Ref<Node> _waitObject{this, "Wait"};
    Ref<Node> _waitIcon{this, "WaitIcon"};
    Tween _spin;
};

} // namespace tillside
