#pragma once

#include "core/vocabulary/game_sound_type.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"
#include "ui/tabs/window_tab_type.h"
#include "ui/views/base_ui_view.h"
#include "ui/windows/window_params.h"
#include "ui/windows/window_tag.h"

namespace tillside {

class BaseButton;
class BaseUIAnimation;
class GameSystem;
class LevelSystem;
class WindowTabView;

ENUM(WindowOrientationType, Both, Portrait, Landscape);

// How a window shares the screen: it waits for its turn, opens over whatever is shown, or closes all others first.
ENUM(WindowStacking, Queue, Over, Alone);

// One screen of the game: set up once, then opened and closed through WindowsSystem. See docs/windows.md.
class BaseWindow : public BaseUIView {
public:
    // A window with animations stays in PlayingAnim for as long as it is shown.
    enum class WindowState { Opened, Closed, PlayingAnim };

    BaseWindow();

    // Each is raised once per animation.
    Event<BaseWindow&> Opened;
    Event<BaseWindow&> Closed;

    // Its life, led by the manager. An override calls its base.
    virtual void Init();
    virtual void UpdateLocalization();
    virtual void Tick(float /*deltaTime*/) {}
    virtual void ResetGameLogic() {}

    // Opening. CanOpen keeps the parameters until the window closes, and an override of it may refuse.
    virtual bool CanOpen(const WindowParams& params);
    virtual void Open(const WindowParams& params);
    virtual void ForceOpen(const WindowParams& params);
    const WindowParams& GetParams() const { return _params; }

    // Closing; a window may do this itself. The forced forms skip animation and sound.
    virtual void Close();
    virtual void ForceClose();

    // Its state.
    bool IsInited() const { return _inited; }
    bool IsOpened() const { return _state == WindowState::Opened; }
    bool IsClosed() const { return _state == WindowState::Closed; }
    // While the close animation plays, when its buttons are dead.
    bool IsClosing() const { return _closing; }
    void SetState(WindowState state) { _state = state; }

    // What it is. T is a window class or a port, and need only be declared.
    template <class T>
    T* As() {
        return static_cast<T*>(Match(TagOf<T>()).Window);
    }
    template <class T>
    bool Is() {
        return As<T>() != nullptr;
    }
    template <class T>
    bool IsExactly() {
        return Is<T>() && Match(TagOf<T>()).Distance == 0;
    }

    // Tabs.
    virtual void SelectTab(WindowTabType type);
    virtual void SelectTab(WindowTabView& selected);
    WindowTabType SelectedTab() const;

    // What a tutorial step points at, by its number.
    virtual BaseButton* GetTutorialButton(int /*id*/) { return nullptr; }
    virtual WindowTabView* GetTutorialTab(int /*id*/) { return nullptr; }
    BaseButton* GetCloseButton() const;
    // What Escape presses: the close button, or the way out of a window that has none.
    virtual BaseButton* GetEscapeButton() const { return GetCloseButton(); }

    // The animations alone, without a change of state. `onDone` follows the last of them.
    void PlayOpenAnimation(Callback<> onDone = {});
    void PlayCloseAnimation();
    void PlaySound(GameSoundType type) const;

    // What its template says.
    WindowOrientationType GetOrientationType() const { return _windowOrientationType; }
    bool AddToOpenedStack() const { return _stacking == WindowStacking::Queue; }
    bool ToOpenOverStack() const { return _stacking == WindowStacking::Over; }
    bool IsAddMultipleAvailable() const { return _addMultipleInStack; }
    bool IgnoreAnimations() const { return _ignoreAnimations; }
    bool RenderUiOnly() const { return _renderUiOnly; }
    bool OpenAtStart() const { return _openAtStart; }
    int GetPriority() const { return _priority; }

    // Written by WINDOW.
    virtual WindowMatch Match(WindowTag tag);
    virtual const std::type_info& GetDeclaredType() const { return typeid(BaseWindow); }

    FIELDS(BaseUIView, _windowOrientationType, _stacking, _addMultipleInStack, _ignoreAnimations, _ignoreInitClose,
           _renderUiOnly, _openAtStart, _priority, _ignoreSound, _openSoundType, _closeSoundType)

protected:
    // The end of opening and of closing.
    virtual void OnOpened();
    virtual void OnClosed();

    // The direct child "Window", if there is one.
    Node* GetWindowRect() const { return _windowRect; }
    const std::vector<Handle<WindowTabView>>& GetTabs() const { return _tabs; }

    GameSoundType _openSoundType = GameSoundType::OpenWindow;
    GameSoundType _closeSoundType = GameSoundType::CloseWindow;

private:
    void CollectAnimations();
    void AdoptSceneAnimation();
    void WireCloseButton();
    void Show();
    void Hide();

    Inject<GameSystem> _gameSystem{this};
    InjectOptional<LevelSystem> _levelSystem{this};

    WindowOrientationType _windowOrientationType = WindowOrientationType::Both;
    WindowStacking _stacking = WindowStacking::Queue;
    bool _addMultipleInStack = false;
    bool _ignoreAnimations = false;
    bool _ignoreInitClose = false;
    bool _renderUiOnly = false;
    bool _openAtStart = false;
    int _priority = 0;
    bool _ignoreSound = false;

    Handle<Node> _windowRect;
    Handle<BaseButton> _closeButton;
    std::vector<Handle<BaseUIAnimation>> _windowAnimations;
    std::vector<Handle<WindowTabView>> _tabs;
    WindowParams _params;
    WindowState _state = WindowState::Opened;
    bool _closing = false;
    bool _inited = false;
};

} // namespace tillside
