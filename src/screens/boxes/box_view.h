#pragma once

#include "core/vocabulary/game_param_type.h"
#include "engine/effects/clip_player.h"
#include "engine/effects/particles.h"
#include "engine/skeleton/skeleton.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

enum class BoxAnimationType { None, Idle, Open, Opened };

// How one kind of box looks.
struct BoxViewConfig {
    GameParamType ParamType{};
    std::string Skin;
    Vec2 AnchorPosOffset;

    RECORD(ParamType, Skin, AnchorPosOffset)
};

// The box that is being opened: it drops in, rattles, bursts and then shines.
class BoxView final : public BaseUIView {
public:
    // A kind without a look of its own keeps the last one.
    void ShowClosed(GameParamType kind);
    void Open();
    void Burst();
    void Shine();

    FIELDS(BaseUIView, _boxViewConfigs)

private:
    void PlayBoxAnimation(BoxAnimationType type);

    Ref<Skeleton> _skeleton{this, "BoxSkeleton"};
    Ref<ClipPlayer> _staging{this, "."};
    Refs<Particles> _confetti{this, "Burst"};
    std::vector<BoxViewConfig> _boxViewConfigs;
};

} // namespace tillside
