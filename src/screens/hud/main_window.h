#pragma once

#include "core/vocabulary/game_flag.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "ui/elements/base_game_play_element.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameFlags;
class WindowsSystem;

// The HUD: the caption of the location, and buttons that unlock as the game goes on. It steps aside for other windows.
class MainWindow : public BaseWindow {
public:
    WINDOW(BaseWindow)

    MainWindow();

    // The first of its kind, or null.
    BaseGamePlayElement* GetGamePlayElement(GamePlayElement type) const;

    void Init() override;
    void UpdateLocalization() override;
    void Open(const WindowParams& params) override;
    void ResetGameLogic() override;

    // The tutorial's guide stands over the bottom row: it steps down while she speaks, so that no button peers out
    // from behind her, and comes back after.
    void SetBottomRowAside(bool aside);

private:
    void WriteCaption();

    void ShowGamePlayElements();
    void OnFlagSet(GameFlag flag);
    void OnFlagRemove(GameFlag flag);

    void AnyWindowOpened(BaseWindow& window);
    void AllWindowClosed(BaseWindow& window);
    bool IsCoveredByAnother(const BaseWindow& closing);

    Inject<WindowsSystem> _windows{this};
    Inject<GameFlags> _flags{this};
    Inject<LevelSystem> _levels{this};

    OptionalRef<Text> _currentLevelText{this, "Location"};
    OptionalRef<Node> _bottomRow{this, "BottomRow"};
    bool _bottomRowAside = false;
    Tween _bottomRowTween;
    // The windows that it stepped aside for: it comes back when the last of them has closed, not when a question
    // that one of them asked closes over it.
    std::vector<Handle<BaseWindow>> _coveringWindows;
    // Found as it is set up, so that a module of the level may add its own button.
    std::vector<BaseGamePlayElement*> _elements;
};

} // namespace tillside
