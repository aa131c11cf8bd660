#include "screens/boxes/box_view.h"

#include "core/tools/find.h"

namespace tillside {

REGISTER_COMPONENT(BoxView);

void BoxView::ShowClosed(GameParamType kind) {
    const GameParamType look = kind == GameParamType::TaskBox ? GameParamType::Box1 : kind;
    if (const BoxViewConfig* config = FindBy(_boxViewConfigs, &BoxViewConfig::ParamType, look)) {
        _skeleton->SetSkin(config->Skin);
        _skeleton->GetNode().SetAnchoredPosition(config->AnchorPosOffset);
    }
    _skeleton->Play("idle");
    _staging->Play("box_arrive");
}

void BoxView::Open() {
    _skeleton->Play("open", /*loop=*/false);
    _staging->Play("box_make_room");
}

void BoxView::Burst() {
    for (Particles* confetti : _confetti)
        confetti->Play();
}

void BoxView::Shine() {
    _skeleton->Play("light");
}

} // namespace tillside
