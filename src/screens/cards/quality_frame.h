#pragma once

#include "core/vocabulary/quality.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace tillside {

// The colours of one quality.
struct QualityViewConfig {
    tillside::Quality Quality{};
    Color FrontColor;
    Color BackColor;

    RECORD(Quality, FrontColor, BackColor)
};

// The frame around a portrait or a piece of equipment, in the colours of its quality.
class QualityFrame final : public Component {
public:
    // The first colours stand in for a quality that has none.
    void SetQuality(Quality quality);
    Color GetFrontColor() const { return _front->GetColor(); }

    FIELDS(Component, _qualityConfigs)

private:
    Ref<Image> _front{this, "FrameFront"};
    Ref<Image> _back{this, "FrameBack"};
    std::vector<QualityViewConfig> _qualityConfigs;
};

} // namespace tillside
