/*
 * Subscribes to the clip player on its own node, if there is one, and forwards its events with the
 * id assigned last; while no listener is set, they are dropped.
 */
#include "world/characters/views/animation_events_sender.h"

#include "engine/effects/clip_player.h"
#include "engine/scene/node.h"

namespace tillside {

REGISTER_COMPONENT(AnimationEventsSender);

void AnimationEventsSender::AssignListener(IAnimationEventsListener* listener, int id) {
    _listener = listener;
    _id = id;
}

void AnimationEventsSender::SendEvent() const {
    if (_listener)
        _listener->ExecuteEvent(_id);
}

void AnimationEventsSender::OnCreated() {
    if (auto* player = GetNode().Get<ClipPlayer>())
        player->OnEvent.Add(this, &AnimationEventsSender::SendEvent);
}

} // namespace tillside
