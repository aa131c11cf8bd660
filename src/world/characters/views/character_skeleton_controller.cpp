/*
 * Runs two skeletons as one figure. Facing and movement decide which of them is active, how it is
 * mirrored and what it plays, while looks, attachments and fades go to both, so that a turn
 * doesn't change the character's appearance.
 */
#include "world/characters/views/character_skeleton_controller.h"

#include <cmath>

namespace tillside {

REGISTER_COMPONENT(CharacterSkeletonController);

void CharacterSkeletonController::Init() {
    _isMoving = false;
    _facing = {.Y = Facing::Front};
    UpdateVisual();
}

void CharacterSkeletonController::SetMovingVector(Facing facing, bool isMoving) {
    // Callers may repeat the same vector freely: without this return, each call would replace the
    // current animation with the walking or idle one.
    if (facing == _facing && isMoving == _isMoving)
        return;
    _facing = facing;
    _isMoving = isMoving;
    UpdateVisual();
}

void CharacterSkeletonController::PlayAnimationByName(std::string_view name) {
    if (name.empty())
        return;
    _animationName = name;
    GetCurrentSkeleton().Play(name);
}

void CharacterSkeletonController::ChangeView(std::string_view skinName, SkeletonData front, SkeletonData back) {
    // A copy is needed because UpdateVisual overwrites the name with that of the idle or walking
    // animation.
    const std::string playing = _animationName;
    _front->SetData(std::move(front), skinName);
    _back->SetData(std::move(back), skinName);
    UpdateVisual();
    PlayAnimationByName(playing);
}

void CharacterSkeletonController::ChangeAttachmentItem(std::string_view slotName, std::string_view attachmentName) {
    _front->SetAttachment(slotName, attachmentName);
    _back->SetAttachment(slotName, attachmentName);
}

void CharacterSkeletonController::DoSmoothShow() {
    ResetFadeToZero();
    Fade(1, _shadowBaseColor.A);
}

void CharacterSkeletonController::ResetFadeToZero() {
    _front->SetAlpha(0);
    _back->SetAlpha(0);
    if (_shadow)
        _shadow->SetColor(_shadowFadeZeroColor);
}

void CharacterSkeletonController::ShowAtOnce() {
    DoSmoothShow();
    _fadeSequence.Complete();
}

void CharacterSkeletonController::UpdateVisual() {
    if (_facing.Y != 0)
        _showsBack = _facing.Y == Facing::Back;
    _front->SetActive(!_showsBack);
    _back->SetActive(_showsBack);
    Mirror(GetCurrentSkeleton().GetNode());
    // Only the active skeleton is told to play, so the animation has to be started again after a
    // change of side.
    PlayAnimationByName(_isMoving ? _moveName : _idleName);
}

// As they are drawn, the front looks left and the back looks right.
void CharacterSkeletonController::Mirror(Node& skeleton) const {
    if (_facing.X == 0)
        return;
    // Right and front compares Front with Front and mirrors; left and front compares Front with
    // Back and doesn't.
    const bool mirrored = _facing.Y == (_facing.X == Facing::Right ? Facing::Front : Facing::Back);
    Vec3 scale = skeleton.GetScale();
    // Only the sign is set, so repeated calls don't flip the figure back: 0.8 becomes -0.8 and
    // stays there.
    scale.X = std::copysign(scale.X, mirrored ? -1.0f : 1.0f);
    skeleton.SetScale(scale);
}

void CharacterSkeletonController::Fade(float alpha, float shadowAlpha) {
    // A fade that is still running is stopped first, or a hide during a show would have both
    // changing the same alpha.
    _fadeSequence.Kill();
    _fadeSequence = Sequence(this)
                        .Append(Tweens::Fade(*_front, alpha, _fadeInDuration))
                        .Append(Tweens::Fade(*_back, alpha, _fadeInDuration));
    if (_shadow)
        _fadeSequence.Join(Tweens::Fade(*_shadow, shadowAlpha, _fadeInDuration));
}

} // namespace tillside
