#pragma once

#include "engine/effects/particles.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameResources;

// Welcomes a character who has just joined. Opened with the CharacterCard*.
class BoxCharacterPresentWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    BoxCharacterPresentWindow();

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;

private:
    void OnOpened() override;

    Inject<GameResources> _resources{this};
    Ref<Image> _characterImage{this, "Portrait"};
    Ref<Text> _nameText{this, "Name"};
    Ref<Particles> _glow{this, "Glow"};
    Ref<BaseButton> _button{this, "Tap"};
    Ref<Node> _closeButton{this, "Close"};
};

} // namespace tillside
