#pragma once

#include "ui/windows/base_window.h"

namespace tillside {

// Says that there is no network, until there is.
class NoConnectionWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    void OnConnected(bool success);
};

} // namespace tillside
