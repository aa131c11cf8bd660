#pragma once

#include "engine/base/event.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/fields.h"

namespace tillside {

// A value between two bounds, shown by the width of the node "Fill" and the place of the node "Knob" within their
// parents. Where it takes hits, the pointer sets it; without any it is a progress bar.
class Slider final : public Component, public IPointerHandler, public IDragHandler {
public:
    Event<float> OnValueChanged;

    float GetValue() const { return _value; }
    void SetValue(float value);
    // From 0 at the lower bound to 1 at the upper.
    float GetFraction() const;
    void SetFraction(float fraction);

    float GetMin() const { return _min; }
    float GetMax() const { return _max; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    FIELDS(Component, _value, _min, _max, _wholeNumbers)

private:
    void OnCreated() override;
    void Show();

    OptionalRef<Node> _fill{this, "Fill"};
    OptionalRef<Node> _knob{this, "Knob"};
    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
};

} // namespace tillside
