#pragma once

#include "ui/windows/base_window.h"

namespace tillside {

// A cover for the time that the server is being waited for. It shows by itself when a button is pressed meanwhile.
class WaitingWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    void Init() override;
    void ResetGameLogic() override;
};

} // namespace tillside
