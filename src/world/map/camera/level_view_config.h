#pragma once

#include "core/scene/scene_environment_view.h"
#include "core/vocabulary/game_play_element.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

#include <vector>

namespace tillside {

// Each size is half the height of the view, in world units.
struct CameraScaleConfig {
    float MinCamSize = 0;
    float MaxCamSize = 0;
    float DefaultCamSize = 0;
    float StartCamSize = 0;

    RECORD(MinCamSize, MaxCamSize, DefaultCamSize, StartCamSize)
};

ENUM(EnvironmentType, Character = 0, Car = 1);

// How many passers-by or cars a level keeps: from MinCount up to but not including MaxCount.
struct Environments {
    int MinCount = 0;
    int MaxCount = 0;
    tillside::EnvironmentType EnvironmentType{};

    RECORD(MinCount, MaxCount, EnvironmentType)
};

// A level's own settings for the camera, the street and the tips.
class LevelViewConfig final : public Component {
public:
    // Where the camera's centre may be, and the margin inside that at which a fling ends.
    Rect GetBounds() const { return {_boundsMin->GetLocalPosition().XY(), _boundsMax->GetLocalPosition().XY()}; }
    float GetDeltaBounds() const { return _deltaBounds; }
    // Where the camera starts. It returns to this X after every focus.
    Vec3 GetDefaultPos() const { return _defaultPos; }
    // Where on the view a focus puts its target, from the view's centre, in world units at the default size: the
    // middle of what the HUD leaves free, so that a focus keeps the other rooms out from under the HUD.
    Vec2 GetFocusOffset() const { return _focusOffset; }
    const CameraScaleConfig& GetScaleConfig() const { return _cameraMobileScaleConfig; }
    float GetStartSize() const;
    // A live event's level is named as the event is on the server; the main game's levels have no name.
    const std::string& GetLevelName() const { return _levelName; }

    int GetMaxCashTipsCount() const { return _maxCashTipsCount; }
    // The part of the HUD that flying icons aim at, when they are meant for `element`.
    GamePlayElement GetResBubbleDestinationElement(GamePlayElement element) const { return element; }

    // Null for a level without that kind of traffic.
    const Environments* FindEnvironments(EnvironmentType type) const;
    // Makes the scenery.
    void CreateEnvironment();

    FIELDS(Component, _defaultPos, _focusOffset, _cameraMobileScaleConfig, _maxCashTipsCount, _deltaBounds,
           _zoomCamOnStartLevel, _environmentViews, _environmentView, _levelName)

private:
    Ref<Node> _boundsMin{this, "BoundsMin"};
    Ref<Node> _boundsMax{this, "BoundsMax"};
    Vec3 _defaultPos;
    Vec2 _focusOffset;
    CameraScaleConfig _cameraMobileScaleConfig;
    int _maxCashTipsCount = 4;
    float _deltaBounds = 0.5f;
    bool _zoomCamOnStartLevel = true;
    std::vector<Environments> _environmentViews;
    Handle<SceneEnvironmentView> _environmentView;
    std::string _levelName;
};

} // namespace tillside
