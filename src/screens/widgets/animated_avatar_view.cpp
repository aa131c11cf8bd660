#include "screens/widgets/animated_avatar_view.h"

#include "core/balance/level_tables.h"
#include "core/resources/game_resources.h"
#include "core/tools/find.h"
#include "engine/scene/node.h"
#include "screens/widgets/picture_fit.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(AnimatedAvatarView);

void AnimatedAvatarView::ShowAnimatedAvatar(CharacterSkin skin) {
    const CharacterViewSetup* setup = _resources->GetCharacterViewSetup(skin);
    const CharacterCardConfig* card = FindBy(_tables->CharacterCards, &CharacterCardConfig::Skin, skin);
    const PhotoConfig* avatar = nullptr;
    if (card) {
        const auto found = std::ranges::find_if(_tables->Photos, [card](const PhotoConfig& photo) {
            return photo.Type == SpriteType::CharacterAvatar && !photo.AnimationUri.empty() &&
                   photo.CharacterId == card->CardId;
        });
        if (found != _tables->Photos.end())
            avatar = &*found;
    }
    if (!setup || !avatar)
        return ShowCardAvatar(nullptr);
    GetNode().SetActive(true);
    _video->GetPlayer().SetPlaybackSpeed(setup->AnimationSpeed);
    _preview->SetSprite(_resources->GetSprite(setup->AnimAvatarPreviewName));
    _preview->SetEnabled(static_cast<bool>(_preview->GetSprite()));
    CalculateImageRatio();
    _video->ShowVideoByUri(avatar->AnimationUri, {this, &AnimatedAvatarView::OnVideoPrepared});
}

void AnimatedAvatarView::ShowCardAvatar(const CharacterCardConfig* card) {
    if (card && card->IsAnimatedAvatar)
        return ShowAnimatedAvatar(card->Skin);
    Clear();
    GetNode().SetActive(false);
}

void AnimatedAvatarView::OnVideoPrepared() {
    // The first picture is the still's; the loop starts one on so the change doesn't show.
    _video->GetPlayer().StepForward();
    _video->GetPlayer().Play();
    _preview->SetEnabled(false);
}

void AnimatedAvatarView::PlayAnimation() {
    _video->GetPlayer().Play();
}

void AnimatedAvatarView::PauseAnimation() {
    _video->GetPlayer().Pause();
}

void AnimatedAvatarView::Clear() {
    _video->Clear();
}

void AnimatedAvatarView::OnResized() {
    if (_preview)
        CalculateImageRatio();
}

void AnimatedAvatarView::CalculateImageRatio() {
    Node& preview = _preview->GetNode();
    Node& video = _video->GetRenderImage().GetNode();
    for (Node* node : {&preview, &video}) {
        node->SetAnchoredPosition({});
        node->SetRotation(0);
    }
    if (!_preview->GetSprite())
        return;
    const Vec2 picture = _preview->GetSprite().GetSize();
    const Vec2 frame = GetNode().GetSize();
    const bool upright = picture.X < picture.Y && !_forceHeightControl;
    Axis leading;
    if (_preventOverflowMask)
        leading = upright && frame.X > picture.X ? Axis::Y : Axis::X;
    else
        leading = upright && frame.Y > picture.Y ? Axis::X : Axis::Y;
    const Vec2 size = FitPicture(picture, frame, leading, _preventOverflowMask ? Overflow::Prevent : Overflow::Allow);
    preview.SetSize(size);
    video.SetSize(size);
}

} // namespace tillside
