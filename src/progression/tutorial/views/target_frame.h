#pragma once

#include "engine/base/geometry.h"
#include "engine/container/inject.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "ui/views/base_ui_view.h"

#include <deque>

namespace tillside {

class GameCamera;
class Image;

ENUM(TargetElementType, Item = 0, Worker = 1, Nameplate = 2, BuildingBubble = 3, QuestCard = 4, AdventureButton = 5,
     ConfirmAdventure = 6, GlobalLocation = 7, BattleUnits = 8);

// How the frame treats one kind of target.
struct TargetElementConfig {
    TargetElementType Type{};
    // The frame's scale once it has shrunk.
    float Scale = 1;
    Vec2 Offset;
    // How long it is shown in all, and how much of that it takes to shrink.
    float Delay = 0;
    float Duration = 0;
    // The camera goes there first.
    bool FocusCam = false;

    RECORD(Type, Scale, Offset, Delay, Duration, FocusCam)
};

// A frame that shrinks onto a spot, stays a while and closes by itself. Further targets wait their turn.
class TargetFrame final : public BaseUIView {
public:
    TargetFrame();

    // `position` is in Screen pixels, or with `convertToWorldScreen` in the world. A kind without a set-up is skipped.
    void FocusOnTarget(TargetElementType type, Vec2 position, bool convertToWorldScreen);
    // Those that are waiting stay in the queue.
    void Close();
    bool IsOpened() const { return GetNode().IsActiveSelf(); }

    void UpdateMe(float deltaTime);

    FIELDS(BaseUIView, _targetConfigs, _fadeValue, _startScale)

private:
    struct TargetElement {
        const TargetElementConfig* Config = nullptr;
        Vec2 Position;
        bool ConvertToWorldScreen = false;
    };

    void Play();
    void Focus();
    void Place();

    Inject<GameCamera> _gameCamera{this};

    Ref<Node> _targetFrame{this, "Frame"};
    Refs<Image> _graphics{this, "Frame"};

    std::vector<TargetElementConfig> _targetConfigs;
    float _fadeValue = 1;
    float _startScale = 10;

    std::deque<TargetElement> _targets;
    std::optional<TargetElement> _current;
    float _secondsLeft = 0;
    Tween _shrink;
    Sequence _fade;
};

} // namespace tillside
