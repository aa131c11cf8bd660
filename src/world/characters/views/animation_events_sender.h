#pragma once

#include "core/scene/base_view.h"

namespace tillside {

class IAnimationEventsListener : public virtual Object {
public:
    virtual void ExecuteEvent(int id) = 0;
};

// Passes the events of the clips that play on its node to a listener.
class AnimationEventsSender final : public BaseView {
public:
    void AssignListener(IAnimationEventsListener* listener, int id);
    void SendEvent() const;

private:
    void OnCreated() override;

    Handle<IAnimationEventsListener> _listener;
    int _id = 0;
};

} // namespace tillside
