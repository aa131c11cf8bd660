/*
 * Plays the stages of opening a box, pairing the skeleton's own animation with clips that move the
 * whole view. No stage starts the next one: the caller picks the order and the timing of
 * ShowClosed, Open, Burst and Shine.
 */
#include "screens/boxes/box_view.h"

#include "core/tools/find.h"

namespace tillside {

REGISTER_COMPONENT(BoxView);

namespace {

std::string_view GetAnimationByType(BoxAnimationType type) {
    switch (type) {
    case BoxAnimationType::Idle: return "idle";
    case BoxAnimationType::Open: return "open";
    case BoxAnimationType::Opened: return "light";
    default: return {};
    }
}

} // namespace

void BoxView::ShowClosed(GameParamType kind) {
    // A task box has no look of its own here and borrows that of Box1.
    const GameParamType look = kind == GameParamType::TaskBox ? GameParamType::Box1 : kind;
    if (const BoxViewConfig* config = FindBy(_boxViewConfigs, &BoxViewConfig::ParamType, look)) {
        _skeleton->SetSkin(config->Skin);
        _skeleton->GetNode().SetAnchoredPosition(config->AnchorPosOffset);
    }
    PlayBoxAnimation(BoxAnimationType::Idle);
    _staging->Play("box_arrive");
}

void BoxView::Open() {
    PlayBoxAnimation(BoxAnimationType::Open);
    _staging->Play("box_make_room");
}

void BoxView::Burst() {
    for (Particles* confetti : _confetti)
        confetti->Play();
}

void BoxView::Shine() {
    PlayBoxAnimation(BoxAnimationType::Opened);
}

void BoxView::PlayBoxAnimation(BoxAnimationType type) {
    // Opening runs once, while the idle and the shining animation loop until another one replaces
    // them.
    _skeleton->Play(GetAnimationByType(type), /*loop=*/type != BoxAnimationType::Open);
}

} // namespace tillside
