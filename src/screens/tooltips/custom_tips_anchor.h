#pragma once

#include "engine/scene/fields.h"

namespace tillside {

// On a tip's target: where the text of a TipsWindow stands, measured from the target's middle.
class CustomTipsAnchor final : public Component {
public:
    Vec2 GetAnchor() const { return _offset; }

    FIELDS(Component, _offset)

private:
    Vec2 _offset;
};

} // namespace tillside
