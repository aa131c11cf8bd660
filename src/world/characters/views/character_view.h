#pragma once

#include "core/vocabulary/characters.h"
#include "economy/ports/equipment_views.h"
#include "engine/container/inject.h"
#include "engine/stage/path_agent.h"
#include "world/characters/views/character_skeleton_controller.h"

namespace tillside {

class ButtonCollider;
class GameResources;
class VisualView;
struct CharacterViewSetup;

// Which of its looks a character wears. The default, like an unknown name, is its first.
struct Outfit {
    std::string SkinName;
    // The name is the id of a live event's look.
    bool IsEvent = false;
};

// The visible half of a character: its figure, and the agent that walks it.
class CharacterView final : public BaseView, public IEquipmentView {
public:
    CharacterView();

    void Init() override;
    // For each spawn: it fades in, and takes no clicks.
    void Reinitialize(CharacterSkin skin, int id, const Outfit& outfit);
    void Reset() override { SetPosition({}); }

    // Its running number in the level.
    int GetId() const { return _id; }

    // The look. A new one is hidden for a few frames first, and then raises OnSkinUpdate, without equipment.
    CharacterSkin GetCurrentCharacterSkin() const { return _currentCharacterSkin; }
    void ShowSkin(CharacterSkin skin, const Outfit& outfit = {}, bool isSmoothShow = true);
    bool IsSkinLoaded() const override { return _isSkinLoaded; }
    // An empty name puts the part's default item back.
    void ChangeEquipItem(CharacterBodyPart bodyPart, std::string_view itemName) override;
    void SmoothHide();
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // The pose.
    void UpdateMovingVector(Facing facing, bool isMoving) { _controller->SetMovingVector(facing, isMoving); }
    void SetRotation(Facing facing) { _controller->SetRotation(facing); }
    void PlayAnimation(std::string_view name) { _controller->PlayAnimationByName(name); }

    // Its place on the ground.
    Vec3 GetPosition() const { return GetNode().GetPosition(); }
    void SetPosition(Vec3 position) { GetNode().SetPosition(position.XY()); }
    void ChangePosition(Vec3 offset) { SetPosition(GetPosition() + offset); }
    PathAgent& GetAgent() const { return *_aiPath; }

    // Taps.
    void SetCallBack(Callback<> onClick) { _clickCallBack = std::move(onClick); }
    void BlockInput() { SetCollidersActive(false); }
    void EnableInput() { SetCollidersActive(true); }

private:
    void OnInjected() override { Init(); }
    void SetCollidersActive(bool active);
    void ResultClick() { _clickCallBack(); }

    Inject<GameResources> _resources{this};
    Ref<PathAgent> _aiPath{this, "."};
    Ref<CharacterSkeletonController> _controller{this, "Figure"};
    Refs<VisualView> _visuals{this, "."};
    Refs<ButtonCollider> _colliders{this, "."};

    int _id = 0;
    CharacterSkin _currentCharacterSkin = CharacterSkin::None;
    const CharacterViewSetup* _currentVisualConfig = nullptr;
    bool _isSkinLoaded = false;
    Callback<> _clickCallBack;
};

} // namespace tillside
