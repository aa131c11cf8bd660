#pragma once

#include "engine/base/event.h"

namespace tillside {

// The player's mail from the server.
class IMailbox : public virtual Object {
public:
    Event<> OnMailsUpdate;

    virtual int GetUnreadCount() const = 0;
};

} // namespace tillside
