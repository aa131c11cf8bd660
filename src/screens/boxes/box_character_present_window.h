#pragma once

#include "engine/effects/particles.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

#include <deque>

namespace tillside {

class CharacterCard;
class GameResources;

// Welcomes a character who has just joined. Those who join while it shows follow at the next tap.
class BoxCharacterPresentWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    BoxCharacterPresentWindow();

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;

private:
    void OnOpened() override;
    void OnTap();
    void Present(const CharacterCard& card);

    Inject<GameResources> _resources{this};
    Ref<Image> _characterImage{this, "Portrait"};
    Ref<Image> _cardFrame{this, "CardFrame"};
    Ref<Image> _cardBack{this, "CardBack"};
    Ref<Text> _nameText{this, "Name"};
    Ref<Particles> _glow{this, "Glow"};
    Ref<BaseButton> _button{this, "Tap"};
    Ref<Node> _closeButton{this, "Close"};
    std::deque<const CharacterCard*> _waiting;
};

} // namespace tillside
