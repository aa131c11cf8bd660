/*
 * Holds a number within bounds and shows it through the anchors of two optional nodes. Each way of
 * setting it ends in SetValue, which bounds and stores the value, redraws, and last tells
 * listeners if it changed.
 */
#include "engine/canvas/slider.h"

#include "engine/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tillside {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
    // A track of no width can yield 0 / 0 in OnDrag, and std::clamp would pass that NaN on. The
    // inner max keeps the bounds in order where _max lies below _min.
    const float bounded = std::isnan(value) ? _min : std::clamp(value, _min, std::max(_min, _max));
    const float before = std::exchange(_value, _wholeNumbers ? std::round(bounded) : bounded);
    Show();
    if (_value != before)
        OnValueChanged(_value);
}

float Slider::GetFraction() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Slider::SetFraction(float fraction) {
    SetValue(Lerp(_min, _max, fraction));
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Node& track = _knob ? *_knob->GetParent() : GetNode();
    const Rect rect = track.GetRect();
    SetFraction((Pointer::ToLocal(track, event.Position).X - rect.Min.X) / rect.Width());
}

void Slider::OnCreated() {
    SetValue(_value);
}

void Slider::Show() {
    const float fraction = GetFraction();
    if (_fill) {
        _fill->SetAnchors({0, 0}, {fraction, 1});
        _fill->SetActive(fraction > 0);
    }
    if (_knob)
        _knob->SetAnchors({fraction, _knob->GetAnchorMin().Y}, {fraction, _knob->GetAnchorMax().Y});
}

} // namespace tillside
