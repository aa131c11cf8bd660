#pragma once

#include "engine/base/geometry.h"
#include "engine/container/inject.h"
#include "engine/scene/fields.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class WorldSpaceCanvas;

// On a target that wants the arrow elsewhere than in its middle, or turned.
class CustomTutorialArrowAnchor final : public Component {
public:
    Vec3 GetAnchor() const { return _anchor; }
    Vec3 GetScale() const { return _scale; }
    float GetRotation() const { return _rotation; }

    FIELDS(Component, _anchor, _scale, _rotation)

private:
    Vec3 _anchor;
    Vec3 _scale = Vec3::All(1);
    float _rotation = 0;
};

// The hand that shows where to tap, for tutorials and hints. It stays where it was put until it is hidden,
// which is also how its template starts.
class TutorialArrow : public BaseUIView {
public:
    TutorialArrow();

    // On a piece of the interface, whose child it becomes.
    void Show(Node& element);
    void ShowCenterOfScreen() { Show(*_defaultParent); }
    // At the place where that piece is now.
    void ShowOnPosition(const Node& element);
    // Over something in the scene. With `resetPosition`, its custom anchor is a place in the world and no offset.
    void ShowInWorld(const Node& target, bool resetPosition = false);

    void Hide();
    bool IsShowing() const { return GetNode().IsActiveSelf(); }

    FIELDS(BaseUIView, _worldSpaceScale)

private:
    void OnCreated() override;
    void ShowUnder(Node& parent, const CustomTutorialArrowAnchor* custom, Vec3 usualScale);

    Inject<WorldSpaceCanvas> _worldCanvas{this};

    Handle<Node> _defaultParent;
    Vec3 _worldSpaceScale = Vec3::All(0.6f);
};

// A second hand, for a nudge that a screen gives by itself: tutorials and hints neither move nor hide it.
class SoftTutorialArrow final : public TutorialArrow {};

// An arrow that keeps level with something that moves sideways through the scene.
class WorldScreenArrow final : public TutorialArrow, public ILateUpdate {
public:
    void Show(const Node& target);

    void LateUpdate() override;

private:
    Handle<const Node> _target;
};

} // namespace tillside
