/*
 * Closes the window when a connection succeeds; a failure leaves it open.
 */
#include "screens/system/no_connection_window.h"

namespace tillside {

REGISTER_COMPONENT(NoConnectionWindow);

void NoConnectionWindow::OnConnected(bool success) {
    if (success)
        Close();
}

} // namespace tillside
