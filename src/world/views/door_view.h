#pragma once

#include "engine/effects/clip_player.h"
#include "engine/stage/box_collider.h"

namespace tillside {

// A door that stands open for as long as anybody is in its trigger.
class DoorView final : public Component {
public:
    // These play the clips "<prefix>open" and "<prefix>close".
    void Open();
    void Close();
    bool IsOpen() const { return _opened; }

    FIELDS(Component, _animPrefix)

private:
    void OnCreated() override;
    void OnEnter();
    void OnExit();

    Ref<ClipPlayer> _animation{this, "."};
    Ref<BoxTrigger> _trigger{this, "."};
    std::string _animPrefix = "door_";
    bool _opened = false;
    int _enterCount = 0;
};

} // namespace tillside
