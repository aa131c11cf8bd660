#pragma once

#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class AnimatedAvatarView;
class CharacterCard;
class CharacterPortrait;
class CharacterSlotData;
class GameResources;
class IBoostSystem;

// The tile of one worker's or manager's slot: blocked, empty, or with the character who sits in it.
class CharacterSlotUiView final : public UiView {
public:
    CharacterSlotUiView();

    Event<CharacterSlotUiView&> OnSlotClicked;

    // It is hidden until it is drawn with a slot.
    void Init() override;
    void Redraw(const CharacterSlotData* slotData);
    void ClearGraphics();

    const CharacterSlotData* GetData() const { return _data; }
    BaseButton& GetSlotButton() const { return *_button; }

    FIELDS(UiView, _changeFrameColorToRarity)

private:
    void ShowCharacter(const CharacterCard& card);
    std::string DescribeBoost(const CharacterCard& card) const;

    Inject<GameResources> _resources{this};
    Inject<IBoostSystem> _boosts{this};

    Ref<BaseButton> _button{this, "Choose"};
    Ref<Node> _blockedContainer{this, "Blocked"};
    Ref<Node> _emptyContainer{this, "Empty"};
    Ref<Node> _workerContainer{this, "Busy"};
    Ref<CharacterPortrait> _portrait{this, "Portrait"};
    // Over the portrait, for a card whose avatar moves.
    OptionalRef<AnimatedAvatarView> _animatedAvatar{this, "AnimatedAvatar"};
    Ref<Text> _nameText{this, "Name"};
    OptionalRef<Text> _softBoostText{this, "Boost"};
    OptionalRef<Node> _badgeContainer{this, "Vacant"};
    bool _changeFrameColorToRarity = false;

    const CharacterSlotData* _data = nullptr;
};

} // namespace tillside
