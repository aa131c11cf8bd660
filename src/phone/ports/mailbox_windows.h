#pragma once

#include "ui/windows/window_params.h"

namespace tillside {

class MailboxMassageWindow;

// The mail to show, by its id.
struct MailboxMessageParams {
    int MailId = 0;
};
WINDOW_PARAMS(MailboxMassageWindow, MailboxMessageParams);

} // namespace tillside
