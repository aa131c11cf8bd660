/*
 * Dresses and moves one pooled vehicle. A spawn runs Reinitialize, which picks the look by type,
 * and then SetVisualView, which shows it with a sprite; a flip must come after that, because
 * showing a look resets it. Smoke and lights are optional, and calls that concern them do nothing
 * when they are absent.
 */
#include "world/map/traffic/vehicle_view.h"

#include "core/state/invoke_system.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "world/views/visual_view.h"

namespace tillside {
namespace {

constexpr float RoadLineX = 0.5f;
constexpr Seconds SmokeRestartDelay(0.1f);

} // namespace

REGISTER_COMPONENT(VehicleView);

void VehicleView::Reinitialize(VehicleType type, int id) {
    GetNode().SetName(fmt::format("VehicleView {0}", id));
    _id = id;
    SetVisualType(type);
}

void VehicleView::SetVisualType(VehicleType type) {
    _type = type;
    _currentVisual = nullptr;
    // All looks are hidden, so none stays on from an earlier spawn. If two have the same type, the
    // first one wins.
    for (VehicleVisualView* visual : _visuals) {
        visual->Hide();
        if (!_currentVisual && visual->GetVehicleType() == type)
            _currentVisual = visual;
    }
}

void VehicleView::SetVisualView(Sprite sprite) {
    if (_currentVisual)
        _currentVisual->Show(std::move(sprite));
}

void VehicleView::SetRotation(float degrees, bool toDefaultRotation) {
    GetNode().SetRotation(degrees);
    if (toDefaultRotation && _smoke) {
        _smoke->SetActive(false);
        // The smoke stays off for this delay, so that it comes back only once the vehicle stands
        // at its new heading.
        InvokeSystem::StartInvoke({this, &VehicleView::EnablePS}, SmokeRestartDelay);
    }
}

void VehicleView::SetRotationFlip(bool isFlipNeeded) {
    if (_currentVisual)
        _currentVisual->SetFlipRotation(isFlipNeeded);
    else
        LogInfo("visual not set for vehicle = {}", GetNode().GetName());
}

void VehicleView::MoveToRoadLine(float speed) {
    ShiftModel(RoadLineX, speed);
}

void VehicleView::LightingParticleAction(bool on) {
    if (_lights)
        _lights->SetActive(on);
}

void VehicleView::SetupParticleAnchor(VehicleType type, const VisualView& visual) {
    const VisualConfig* config = visual.GetConfig();
    // Callers may offer a look of another kind; its config does not match and the lights stay
    // where they are.
    if (!_lights || !config || config->VehicleType != type)
        return;
    _lights->SetLocalPosition(config->Anchor.Position);
    _lights->SetRotation(config->Anchor.Rotation.Z);
    LightingParticleAction(false);
}

void VehicleView::ShiftModel(float x, float speed) {
    Vec3 place = _model->GetLocalPosition();
    place.X = x;
    // Zero means at once, which also keeps it out of the division below. A speed of 4 takes 0.25
    // seconds.
    if (speed == 0)
        _model->SetLocalPosition(place);
    else
        Tweens::MoveLocal(*_model, place, 1 / speed);
}

} // namespace tillside
