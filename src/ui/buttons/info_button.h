#pragma once

#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class GameFlags;

// A button that is deaf while a tutorial runs.
class InfoButton : public BaseButton {
public:
    InfoButton();

protected:
    void OnClick() override;

private:
    Inject<GameFlags> _flags{this};
};

} // namespace tillside
