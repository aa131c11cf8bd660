#pragma once

#include "core/resources/visual_configs.h"
#include "core/vocabulary/characters.h"
#include "engine/stage/world_sprite.h"
#include "engine/tween/tween.h"
#include "world/views/effects/base_fx.h"

namespace tillside {

struct CharacterViewSetup;

// One look of a thing in the world.
struct VisualConfig {
    tillside::VehicleType VehicleType{};
    // Tells the looks of one type apart.
    int ID = 0;
    Sprite Picture;
    // Where an effect of this look sits.
    FXAnchor Anchor;

    RECORD(VehicleType, ID, Picture, Anchor)
};

// Shows one of several looks in the WorldSprite of its node, and fades it in and out.
class VisualView final : public Component {
public:
    void Init();

    // Without looks, or for null, these switch the node off. When no look fits they show the last.
    void Show(int index);
    void Show(VehicleType vehicleType);
    void Show(VehicleType vehicleType, int id);
    void Show(const VehicleVisualConfig* config);
    // The look that was last chosen by its type, if one fitted.
    const VisualConfig* GetConfig() const { return _config; }

    // Fades.
    void SmoothAppear(VehicleType vehicleType, float duration);
    void SmoothAppear(const VehicleVisualConfig* config, float duration);
    void SmoothHide(VehicleType vehicleType, float duration);
    void SmoothHide(const VehicleVisualConfig* config, float duration);

    // A character's skeleton is its look, so these only switch the node on for a character that has none.
    void Show(const CharacterViewSetup* config);
    void SmoothHide(const CharacterViewSetup* config, float /*duration*/) { Show(config); }

    void SetGrayscale(bool value);
    // Undoes a fade.
    void SetDefaultMaterial();

    FIELDS(Component, _configs)

private:
    void ShowChosen(const VisualConfig* config);
    void Apply(const Sprite& picture);
    void FadeIn(float duration);
    void FadeTo(float alpha, float duration);

    std::vector<VisualConfig> _configs;
    const VisualConfig* _config = nullptr;
    Handle<WorldSprite> _sprite;
    Color _startColor;
    Tween _fade;
};

} // namespace tillside
