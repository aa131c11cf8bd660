#pragma once

#include "core/vocabulary/characters.h"
#include "engine/effects/clip_player.h"
#include "ui/buttons/base_button.h"

namespace tillside {

// Chooses the body part whose equipment is listed, and counts the new pieces for it.
class InventoryCategoryButtonUi final : public BaseButton {
public:
    // Also for a click that the gates refuse: looking around does no harm.
    Event<InventoryCategoryButtonUi&> OnFilterClicked;

    CharacterBodyPart GetType() const { return _type; }
    void SetBadgeCount(int count);
    // The selected one wears the colours of a button that can't be pressed.
    void SetSelected(bool selected);

    FIELDS(BaseButton, _type)

private:
    void OnClick() override;

    Ref<ClipPlayer> _animator{this, "Animator"};
    Ref<Node> _badge{this, "NewBadge"};
    Ref<Text> _badgeText{this, "NewCount"};
    CharacterBodyPart _type{};
};

} // namespace tillside
