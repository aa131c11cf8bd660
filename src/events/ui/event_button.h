#pragma once

#include "core/vocabulary/game_flag.h"
#include "engine/container/inject.h"
#include "ui/elements/base_game_play_element.h"

namespace tillside {

class GameEventSystem;
class GameEventWrapper;
class GameFlags;
class GameResources;
class Image;
class Text;

// The HUD's way to the live events: from the level at which they open, the icon of the event that the schedule puts
// forward, with the time until it starts or ends, or a mark while its rewards wait.
class EventButton final : public BaseGamePlayElement {
public:
    EventButton();

    void Init(WindowsSystem& windows) override;
    // The HUD shows the button when events open; it waits until the schedule has put an event forward to show.
    using BaseGamePlayElement::SetActive;
    void SetActive(bool value, ElementLook look) override;

private:
    void OnPressedButton() override;
    void OnFlagSet(GameFlag flag);
    void Follow();
    void UpdateState();
    void Redraw();

    Inject<GameEventSystem> _events{this};
    Inject<GameResources> _resources{this};
    Inject<GameFlags> _flags{this};

    Ref<Image> _mainImage{this, "Icon"};
    Ref<Node> _rewardsIcon{this, "Rewards"};
    Ref<Node> _leftTimeField{this, "Time"};
    Ref<Text> _timeText{this, "Time/Text"};
    Handle<GameEventWrapper> _eventWrapper;
};

} // namespace tillside
