/*
 * Counts the trigger's enter and exit events, so the door opens for the first visitor and closes
 * behind the last, while the flag keeps a repeated call from replaying its clip.
 */
#include "world/views/door_view.h"

namespace tillside {

REGISTER_COMPONENT(DoorView);

void DoorView::OnCreated() {
    _trigger->OnEnter.Add(this, &DoorView::OnEnter);
    _trigger->OnExit.Add(this, &DoorView::OnExit);
}

void DoorView::Open() {
    if (!std::exchange(_opened, true))
        _animation->Play(_animPrefix + "open");
}

void DoorView::Close() {
    if (std::exchange(_opened, false))
        _animation->Play(_animPrefix + "close");
}

void DoorView::OnEnter() {
    if (++_enterCount == 1)
        Open();
}

void DoorView::OnExit() {
    if (--_enterCount == 0)
        Close();
}

} // namespace tillside
