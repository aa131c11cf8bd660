/*
 * Lays a highlight over another image by copying its sprite and border scale, then shows or hides
 * it as asked.
 */
#include "ui/buttons/blind_effect.h"

namespace tillside {

REGISTER_COMPONENT(BlindEffect);

BlindEffect* BlindEffect::Init(bool activate) {
    const Image* mask = FindMask();
    if (!mask) {
        SetActive(false);
        return nullptr;
    }
    _image->SetSprite(mask->GetSprite());
    _image->SetBorderScale(mask->GetBorderScale());
    UpdateRect();
    SetActive(activate);
    return this;
}

void BlindEffect::UpdateRect() {
    // Only _maskImage lends its size and position; with the parent's image as the shape, both are
    // set to zero.
    GetNode().SetSizeDelta(_maskImage ? _maskImage->GetNode().GetSizeDelta() : Vec2{});
    GetNode().SetAnchoredPosition(_maskImage ? _maskImage->GetNode().GetAnchoredPosition() : Vec2{});
}

const Image* BlindEffect::FindMask() const {
    if (_maskImage)
        return _maskImage;
    const Node* parent = GetNode().GetParent();
    return parent ? parent->Get<Image>() : nullptr;
}

} // namespace tillside
