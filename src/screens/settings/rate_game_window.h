/*
 * Joins a two-button question to the stored flags that decide whether it may be asked again, with
 * CanOpen as the gate and Rate as the step that shuts it.
 */
#pragma once

#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameFlags;
class IShell;
struct ProjectSettings;

// Asks for a rating, until the player has once agreed.
class RateGameWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    RateGameWindow();

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;

private:
    void Rate();

    Inject<ProjectSettings> _settings{this};
    Inject<GameFlags> _flags{this};
    Inject<IShell> _shell{this};

    Ref<BaseButton> _noButton{this, "Later"};
    Ref<BaseButton> _yesButton{this, "Rate"};
};

} // namespace tillside
