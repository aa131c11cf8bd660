/*
 * Switches between a held and a released pose, each of which couples a time scale with a place for
 * the sign and a size for the glow. Button events and Hide choose the pose, and Take hands its
 * time scale to ICheats and animates the rest.
 */
#include "progression/tutorial/views/tutorial_speed_up_button.h"

#include "engine/scene/node.h"
#include "screens/ports/cheats.h"
#include "ui/buttons/base_button.h"

namespace tillside {

struct TutorialSpeedUpButton::Pose {
    float TimeScale;
    float Height;
    float MoveSeconds;
    float BackScale;
    float ScaleSeconds;
};

REGISTER_COMPONENT(TutorialSpeedUpButton);

TutorialSpeedUpButton::TutorialSpeedUpButton() = default;

void TutorialSpeedUpButton::OnCreated() {
    SetActive(false);
    _button->OnDown = {this, &TutorialSpeedUpButton::OnDown};
    _button->OnUp = {this, &TutorialSpeedUpButton::OnUp};
    _button->OnExit = {this, &TutorialSpeedUpButton::OnUp};
    _animatorBack->SetScale(0);
}

void TutorialSpeedUpButton::Hide() {
    SetActive(false);
    // A hidden button may not hear the release, so without this the time scale could stay at 5.
    OnUp();
}

void TutorialSpeedUpButton::OnDown() {
    Take({.TimeScale = 5, .Height = 210.5f, .MoveSeconds = 0.5f, .BackScale = 1, .ScaleSeconds = 1});
}

void TutorialSpeedUpButton::OnUp() {
    Take({.TimeScale = 1, .Height = 10.5f, .MoveSeconds = 0.2f, .BackScale = 0, .ScaleSeconds = 0.2f});
}

void TutorialSpeedUpButton::Take(const Pose& pose) {
    ICheats::CheckTimeScale(pose.TimeScale);
    // A quick release would otherwise leave two tweens pulling the sign to 210.5 and 10.5.
    _positionTween.Kill();
    _backTween.Kill();
    const Vec2 place{_animatorContainer->GetAnchoredPosition().X, pose.Height};
    _positionTween = Tweens::MoveAnchored(*_animatorContainer, place, pose.MoveSeconds);
    _backTween = Tweens::Scale(*_animatorBack, pose.BackScale, pose.ScaleSeconds);
}

} // namespace tillside
