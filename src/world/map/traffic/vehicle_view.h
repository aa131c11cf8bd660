#pragma once

#include "engine/stage/path_agent.h"
#include "world/map/traffic/vehicle_visual_view.h"

namespace tillside {

class VisualView;

// A vehicle in the street: its look, its exhaust and lights, and the agent that drives it.
class VehicleView final : public BaseView {
public:
    // For each spawn. Nothing is on show until the visual is given a sprite.
    void Reinitialize(VehicleType type, int id);
    int GetId() const { return _id; }
    VehicleType GetType() const { return _type; }
    // The first hides the look on show and picks that of another kind; the second shows it.
    void SetVisualType(VehicleType type);
    void SetVisualView(Sprite sprite);
    // Null for a kind that the template has no look for.
    VehicleVisualView* GetCurrentVisual() const { return _currentVisual; }

    // Its place and heading. Setting the default rotation also starts the exhaust afresh, so that it leaves no trail.
    Vec3 GetPosition() const { return GetNode().GetPosition(); }
    void SetPosition(Vec3 position) { GetNode().SetPosition(position); }
    void ChangePosition(Vec3 offset) { SetPosition(GetPosition() + offset); }
    void SetRotation(float degrees, bool toDefaultRotation);
    void SetRotationFlip(bool isFlipNeeded);
    PathAgent& GetAgent() const { return *_aiPath; }

    // These shift the model sideways, in 1 / `speed` seconds or at once.
    Node& GetModel() const { return *_model; }
    void MoveToRoadLine(float speed = 0);
    void MoveToCenter(float speed = 0) { ShiftModel(0, speed); }

    // The lights. The second moves them to where a look of this kind has them, and switches them off.
    void LightingParticleAction(bool on);
    void SetupParticleAnchor(VehicleType type, const VisualView& visual);

private:
    void ShiftModel(float x, float speed);
    void EnablePS() { _smoke->SetActive(true); }

    Ref<PathAgent> _aiPath{this, "."};
    Ref<Node> _model{this, "Model"};
    Refs<VehicleVisualView> _visuals{this, "."};
    OptionalRef<Node> _smoke{this, "Smoke"};
    OptionalRef<Node> _lights{this, "Lights"};

    int _id = 0;
    VehicleType _type = VehicleType::None;
    Handle<VehicleVisualView> _currentVisual;
};

} // namespace tillside
