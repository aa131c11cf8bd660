/*
 * Shows queued targets one at a time. FocusOnTarget adds to the queue, Play takes the next target
 * and may send the camera ahead, and Focus starts the shrinking and fading. UpdateMe has to be
 * called regularly, as it moves the frame along, closes it when its time is up and plays the next
 * target.
 */
#include "progression/tutorial/views/target_frame.h"

#include "core/tools/find.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/node.h"
#include "engine/stage/camera.h"
#include "world/map/camera/game_camera.h"

namespace tillside {

REGISTER_COMPONENT(TargetFrame);

TargetFrame::TargetFrame() = default;

void TargetFrame::FocusOnTarget(TargetElementType type, Vec2 position, bool convertToWorldScreen) {
    const TargetElementConfig* config = FindBy(_targetConfigs, &TargetElementConfig::Type, type);
    if (!config) {
        LogError("TargetFrame has no set-up for {}", EnumName(type));
        return;
    }
    _targets.push_back({config, position, convertToWorldScreen});
    Play();
}

void TargetFrame::Play() {
    if (_current || _targets.empty())
        return;
    _current = _targets.front();
    _targets.pop_front();
    // The time runs from here and not from the camera's arrival: with a Delay of 3 and a camera
    // move of 1 second, the frame is seen for 2.
    _secondsLeft = _current->Config->Delay;
    if (_current->Config->FocusCam)
        _gameCamera->Focus(_current->Position, {.OnScaled = {this, &TargetFrame::Focus}});
    else
        Focus();
}

void TargetFrame::Focus() {
    // Its time may have run out while the camera was on its way.
    if (!_current)
        return;
    const TargetElementConfig& config = *_current->Config;
    SetActive(true);
    Place();

    _targetFrame->SetScale(_startScale);
    // The tween heads for 0 and is held at the configured scale. From 10 to a scale of 1, that is
    // 90% of the way, which OutCubic covers in about 54% of Duration; the frame then rests.
    const auto shrink = [this, &config](float scale) { _targetFrame->SetScale(std::max(config.Scale, scale)); };
    _shrink = Tweens::Float(this, _startScale, 0, config.Duration, shrink)
                  .SetEase(Ease::OutCubic)
                  .SetClock(TweenClock::Manual);
    _fade = Sequence(this);
    for (Image* image : _graphics) {
        image->SetAlpha(0);
        _fade.Insert(0, Tweens::Fade(*image, _fadeValue, config.Duration));
    }
}

void TargetFrame::Place() {
    const Vec2 point =
        _current->ConvertToWorldScreen ? _gameCamera->GetEngineCam().ToScreen(_current->Position) : _current->Position;
    _targetFrame->SetPosition(point + _current->Config->Offset);
}

void TargetFrame::UpdateMe(float deltaTime) {
    if (!_current)
        return;
    // The camera is often still moving.
    Place();
    _secondsLeft -= deltaTime;
    if (_secondsLeft <= 0) {
        Close();
        // An outside call of Close does not do this, so the waiting targets then stay until the
        // next FocusOnTarget.
        Play();
    }
}

void TargetFrame::Close() {
    // A shrink left running would go on scaling the frame, even for the next target.
    _shrink.Kill();
    _fade.Kill();
    _current.reset();
    SetActive(false);
}

} // namespace tillside
