/*
 * Chooses a picture from the configured looks and puts it in the sprite of the same node. Init
 * comes first, since it finds the sprite and remembers the colour to which fades return. Showing a
 * look changes the picture, while the smooth calls change the alpha, or the node's active state
 * when they have no look to fade, so a picture has to be shown before it can fade in. One tween
 * serves all fades, and each new fade stops the last.
 */
#include "world/views/visual_view.h"

#include "core/tools/find.h"
#include "core/tools/random.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(VisualView);

void VisualView::Init() {
    _sprite = GetNode().Get<WorldSprite>();
    if (_sprite)
        _startColor = _sprite->GetColor();
}

// With three looks, index 7 shows the last and -1 the first.
void VisualView::Show(int index) {
    if (_configs.empty())
        SetActive(false);
    else
        Apply(_configs[std::clamp(index, 0, static_cast<int>(_configs.size()) - 1)].Picture);
}

void VisualView::Show(VehicleType vehicleType) {
    std::vector<const VisualConfig*> fitting;
    for (const VisualConfig& config : _configs) {
        if (config.VehicleType == vehicleType)
            fitting.push_back(&config);
    }
    ShowChosen(Random::RandomValue(fitting));
}

void VisualView::Show(VehicleType vehicleType, int id) {
    const auto found = std::ranges::find_if(
        _configs, [&](const VisualConfig& config) { return config.VehicleType == vehicleType && config.ID == id; });
    ShowChosen(found == _configs.end() ? nullptr : &*found);
}

void VisualView::Show(const VehicleVisualConfig* config) {
    if (!config) {
        SetActive(false);
        return;
    }
    // A finished fade to 0 would otherwise leave the new picture invisible.
    SetDefaultMaterial();
    Apply(config->Picture);
}

void VisualView::Show(const CharacterViewSetup* config) {
    if (!config)
        SetActive(true);
}

void VisualView::SmoothAppear(VehicleType vehicleType, float duration) {
    _config = FindBy(_configs, &VisualConfig::VehicleType, vehicleType);
    if (_config)
        FadeIn(duration);
    else
        SetActive(true);
}

void VisualView::SmoothAppear(const VehicleVisualConfig* config, float duration) {
    if (config)
        FadeIn(duration);
    else
        SetActive(false);
}

void VisualView::SmoothHide(VehicleType vehicleType, float duration) {
    _config = FindBy(_configs, &VisualConfig::VehicleType, vehicleType);
    if (_config)
        FadeTo(0, duration);
    else
        SetActive(_configs.empty());
}

void VisualView::SmoothHide(const VehicleVisualConfig* config, float duration) {
    if (config)
        FadeTo(0, duration);
    else
        SetActive(false);
}

void VisualView::SetGrayscale(bool value) {
    if (_sprite)
        _sprite->SetGrey(value);
}

void VisualView::SetDefaultMaterial() {
    _fade.Kill();
    if (_sprite)
        _sprite->SetColor(_startColor);
}

void VisualView::ShowChosen(const VisualConfig* config) {
    if (_configs.empty()) {
        SetActive(false);
        return;
    }
    // This is null when nothing fitted, even though the last look is shown below.
    _config = config;
    SetDefaultMaterial();
    Apply((config ? *config : _configs.back()).Picture);
}

void VisualView::Apply(const Sprite& picture) {
    if (!_sprite)
        return;
    _sprite->SetSprite(picture);
    // An empty picture blanks the sprite but leaves a hidden node hidden.
    if (picture)
        SetActive(true);
}

void VisualView::FadeIn(float duration) {
    if (_sprite)
        _sprite->SetAlpha(0);
    // The goal is the sprite's own alpha, so one authored at 0.6 doesn't end up opaque.
    FadeTo(_startColor.A, duration);
}

void VisualView::FadeTo(float alpha, float duration) {
    _fade.Kill();
    if (_sprite)
        _fade = Tweens::Fade(*_sprite, alpha, std::max(duration, 0.0f));
}

} // namespace tillside
