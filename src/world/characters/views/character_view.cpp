/*
 * Joins a character's figure, path agent, colliders and extra visuals into one view that can be
 * reused. Init connects the parts, and Reinitialize then prepares the view for each spawn.
 * ShowSkin finds the setup of a skin, hides the figure and puts the new look on some frames later.
 * Equipment changes work on the setup that the last ShowSkin found.
 */
#include "world/characters/views/character_view.h"

#include "core/resources/game_resources.h"
#include "core/state/invoke_system.h"
#include "core/tools/find.h"
#include "engine/base/log.h"
#include "world/map/input/button_collider.h"
#include "world/views/visual_view.h"

namespace tillside {
namespace {

constexpr Frames SkinChangeDelay(3);
constexpr float VisualsHideSeconds = 1;

// The two skeletons of a look, and the skin that they wear.
struct Look {
    std::string Skin;
    SkeletonData Front;
    SkeletonData Back;
};

Look ChooseEventLook(const CharacterViewSetup& setup, const std::string& eventSkinId) {
    const EventSkinConfig* listed = FindBy(setup.EventSkins, &EventSkinConfig::EventSkinId, eventSkinId);
    // An id that the setup doesn't list isn't passed on; both skeletons are then asked for with an
    // empty id.
    const std::string id = listed ? eventSkinId : std::string();
    return {listed ? listed->Skin : std::string(), SkeletonData::Find(setup.GetSkeletonFrontAssetEvent(id)),
            SkeletonData::Find(setup.GetSkeletonBackAssetEvent(id))};
}

Look ChooseOrdinaryLook(const CharacterViewSetup& setup, const std::string& skinName) {
    const CharacterSkinConfig* listed = FindBy(setup.CharacterSkins, &CharacterSkinConfig::Skin, skinName);
    // Only a setup without any looks gets past this with nothing listed, and then the requested
    // name itself is used for the skin and both skeletons.
    if (!listed && !setup.CharacterSkins.empty())
        listed = &setup.CharacterSkins.front();
    const std::string& skin = listed ? listed->Skin : skinName;
    return {listed ? listed->Worn() : skinName, SkeletonData::Find(setup.GetSkeletonFrontAsset(skin)),
            SkeletonData::Find(setup.GetSkeletonBackAsset(skin))};
}

} // namespace

REGISTER_COMPONENT(CharacterView);

CharacterView::CharacterView() = default;

void CharacterView::Init() {
    _aiPath->SetCanMove(false);
    for (VisualView* visual : _visuals)
        visual->Init();
    for (ButtonCollider* collider : _colliders) {
        collider->Init(*this);
        // Subscribing here and not in Reinitialize keeps a reused view from adding another
        // subscription with each spawn.
        collider->OnClick.Add(this, &CharacterView::ResultClick);
    }
}

void CharacterView::Reinitialize(CharacterSkin skin, int id, const Outfit& outfit) {
    _id = id;
    // This also resets the animation to idle. The delayed ChangeView resumes whatever was asked
    // for last, so without the reset a reused view could go on with its former character's
    // animation.
    _controller->Init();
    ShowSkin(skin, outfit);
    BlockInput();
}

void CharacterView::ShowSkin(CharacterSkin skin, const Outfit& outfit, bool isSmoothShow) {
    _currentCharacterSkin = skin;
    // It stays false until the delayed call has run. For a skin without a setup that call is never
    // booked, and OnSkinUpdate isn't raised.
    _isSkinLoaded = false;
    _currentVisualConfig = _resources->GetCharacterViewSetup(skin);
    if (!_currentVisualConfig)
        return;
    _controller->SetActive(false);
    _controller->ResetFadeToZero();

    const Look look = outfit.IsEvent ? ChooseEventLook(*_currentVisualConfig, outfit.SkinName)
                                     : ChooseOrdinaryLook(*_currentVisualConfig, outfit.SkinName);
    // The look is captured by value, because this runs after ShowSkin has returned and its locals
    // are gone.
    const auto show = [this, look, isSmoothShow] {
        _controller->SetActive(true);
        _controller->ChangeView(look.Skin, look.Front, look.Back);
        if (isSmoothShow)
            _controller->DoSmoothShow();
        else
            _controller->ShowAtOnce();
        // Set before the event, so that a handler that asks IsSkinLoaded gets true.
        _isSkinLoaded = true;
        OnSkinUpdate();
    };
    InvokeSystem::StartInvoke({this, show}, SkinChangeDelay);
}

void CharacterView::ChangeEquipItem(CharacterBodyPart bodyPart, std::string_view itemName) {
    if (!_currentVisualConfig) {
        LogError("Visual config is null {}", GetNode().GetName());
        return;
    }
    const CharacterViewBodyConfig* body = _currentVisualConfig->GetBodyConfig(bodyPart);
    if (!body) {
        LogError("{} has nothing to wear as {}", EnumName(_currentCharacterSkin), EnumName(bodyPart));
        return;
    }
    const SkeletonItemConfig* item =
        itemName.empty() ? &body->DefaultItem : FindBy(body->Attachements, &SkeletonItemConfig::ItemName, itemName);
    // An item name that the part doesn't list changes nothing, and what was worn stays on.
    if (!item)
        return;
    for (const AttachmentConfig& attachment : item->Attachments)
        _controller->ChangeAttachmentItem(attachment.SlotName, attachment.Attachment);
}

void CharacterView::SmoothHide() {
    for (VisualView* visual : _visuals)
        visual->SmoothHide(_currentVisualConfig, VisualsHideSeconds);
    _controller->DoSmoothHide();
}

void CharacterView::SetCollidersActive(bool active) {
    for (ButtonCollider* collider : _colliders)
        collider->SetActive(active);
}

} // namespace tillside
