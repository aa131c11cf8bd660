#pragma once

#include "economy/ports/resource_flights.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "ui/elements/resource_bubble_setup.h"
#include "ui/views/base_ui_view.h"
#include "world/views/view_factory.h"

namespace tillside {

class GameResources;
class BaseGamePlayElement;
class LevelUI;
class LevelViewConfig;
class WindowsSystem;

// In a level's scene: which gains fly to the HUD, and how.
class ResourceBubbleConfigs final : public Component {
public:
    const std::vector<ResourceBubbleSetup>& GetConfigs() const { return _configs; }

    FIELDS(Component, _configs)

private:
    std::vector<ResourceBubbleSetup> _configs;
};

// One flying icon: it springs out, rests, and dives into its counter. It stands still while the game is paused.
class ResourceBubbleUI final : public BaseUIView {
public:
    // In pixels.
    struct Route {
        Vec2 Start;
        Vec2 Middle;
        Vec2 Target;
    };

    void Fly(const Sprite& icon, const Route& route, float delay, Callback<> onFinished);
    void SetText(std::string_view text) { _text->SetText(text); }
    void Clear() { _tween.Kill(); }

    FIELDS(BaseUIView, _firstPhaseDuration, _secondPhaseDelay, _secondPhaseDuration)

private:
    Ref<Image> _icon{this, "Icon"};
    Ref<Text> _text{this, "Text"};
    float _firstPhaseDuration = 0.2f;
    float _secondPhaseDelay = 0.2f;
    float _secondPhaseDuration = 0.2f;
    Tween _tween;
};

// Flies a handful of icons from where something was gained to its counter. The gain itself is the caller's to book.
class ResourceBubbleFactory final : public ViewFactory<ResourceBubbleUI>, public IResourceBubbles {
public:
    ResourceBubbleFactory();

    // Nothing flies for a count of 0, a type without a setup, or a counter that the HUD lacks.
    void SpawnResourceBubble(GameParamType type, double count, const ResourceFlight& flight) override;

    // The counter that usually shows a type.
    static GamePlayElement GetBubbleType(GameParamType type);

private:
    BaseGamePlayElement* FindCounter(const ResourceBubbleSetup& setup) const;

    Inject<GameResources> _resources{this};
    Inject<LevelUI> _ui{this};
    Inject<WindowsSystem> _windows{this};
    Inject<ResourceBubbleConfigs> _configs{this};
    Inject<LevelViewConfig> _levelViewConfig{this};
};

} // namespace tillside
