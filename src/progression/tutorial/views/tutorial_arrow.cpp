/*
 * Places the arrow on an interface element, at its position or over a scene object. The Show
 * methods go through ShowUnder for parent, scale and rotation, and then set the position, which a
 * CustomTutorialArrowAnchor on the target can shift or replace. Hide undoes the change of parent.
 */
#include "progression/tutorial/views/tutorial_arrow.h"

#include "engine/scene/node.h"
#include "world/views/view_factory.h"

namespace tillside {

REGISTER_COMPONENT(CustomTutorialArrowAnchor);
REGISTER_COMPONENT(TutorialArrow);
REGISTER_COMPONENT(SoftTutorialArrow);
REGISTER_COMPONENT(WorldScreenArrow);

TutorialArrow::TutorialArrow() = default;

void TutorialArrow::OnCreated() {
    _defaultParent = GetNode().GetParent();
}

void TutorialArrow::Show(Node& element) {
    const auto* custom = element.Get<CustomTutorialArrowAnchor>();
    ShowUnder(element, custom, element.GetScale());
    GetNode().SetAnchoredPosition(custom ? custom->GetAnchor().XY() : Vec2());
}

void TutorialArrow::ShowOnPosition(const Node& element) {
    const auto* custom = element.Get<CustomTutorialArrowAnchor>();
    ShowUnder(*_defaultParent, custom, element.GetScale());
    GetNode().SetPosition(element.GetPosition() + (custom ? custom->GetAnchor() : Vec3()));
}

void TutorialArrow::ShowInWorld(const Node& target, bool resetPosition) {
    const auto* custom = target.Get<CustomTutorialArrowAnchor>();
    ShowUnder(_worldCanvas->GetNode(), custom, _worldSpaceScale);
    // For a target at (5, 0, 2) with an anchor of (0, 1, 0), the arrow goes to (5, 1, 2), or with
    // `resetPosition` to (0, 1, 0). Without a custom anchor, `resetPosition` changes nothing.
    const Vec3 origin = custom && resetPosition ? Vec3() : target.GetPosition();
    GetNode().SetPosition(origin + (custom ? custom->GetAnchor() : Vec3()));
}

void TutorialArrow::ShowUnder(Node& parent, const CustomTutorialArrowAnchor* custom, Vec3 usualScale) {
    GetNode().SetParent(parent);
    GetNode().SetScale(custom ? custom->GetScale() : usualScale);
    // Set to 0 without a custom anchor, or the turn of an earlier target would remain.
    GetNode().SetRotation(custom ? custom->GetRotation() : 0);
    SetActive(true);
}

void TutorialArrow::Hide() {
    SetActive(false);
    // Otherwise the arrow would remain a child of the element it last pointed at and share its
    // fate.
    GetNode().SetParent(*_defaultParent);
}

void WorldScreenArrow::Show(const Node& target) {
    _target = &target;
    ShowInWorld(target, /*resetPosition=*/true);
}

void WorldScreenArrow::LateUpdate() {
    if (!_target)
        return;
    const Vec3 target = _target->GetPosition();
    // The height stays as Show set it: with an anchor of Y = 3 and a target at (5, 0, 2), the
    // arrow is at (5, 3, 2).
    GetNode().SetPosition({target.X, GetNode().GetPosition().Y, target.Z});
}

} // namespace tillside
