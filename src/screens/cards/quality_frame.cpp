/*
 * Tints the two layers of a frame with the colours configured for a quality.
 */
#include "screens/cards/quality_frame.h"

#include "core/tools/find.h"

namespace tillside {

REGISTER_COMPONENT(QualityFrame);

void QualityFrame::SetQuality(Quality quality) {
    const QualityViewConfig* found = FindBy(_qualityConfigs, &QualityViewConfig::Quality, quality);
    // The configured list needs at least one entry, since at(0) throws on an empty one.
    const QualityViewConfig& colors = found ? *found : _qualityConfigs.at(0);
    _front->SetColor(colors.FrontColor);
    _back->SetColor(colors.BackColor);
}

} // namespace tillside
