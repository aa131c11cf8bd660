/*
 * Ties the cover to two events shared by all buttons: a press during a server sync shows it, and
 * the end of the wait hides it.
 */
#include "screens/system/waiting_window.h"

#include "ui/buttons/base_button.h"

namespace tillside {

REGISTER_COMPONENT(WaitingWindow);

void WaitingWindow::Init() {
    BaseWindow::Init();
    BaseButton::OnButtonClickWhileServerSync().Add(this, [this] { SetActive(true); });
    BaseButton::OnSyncAwaitFinished().Add(this, [this] { SetActive(false); });
}

void WaitingWindow::ResetGameLogic() {
    // The handlers are lambdas, so they are removed by their owner.
    BaseButton::OnButtonClickWhileServerSync().RemoveAll(this);
    BaseButton::OnSyncAwaitFinished().RemoveAll(this);
}

} // namespace tillside
