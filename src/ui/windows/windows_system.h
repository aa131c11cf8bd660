#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_play_element.h"
#include "ui/windows/base_window.h"

namespace tillside {

class BaseGamePlayElement;
class ICameraSwitch;
class ITouchInput;

// The one place through which windows are opened, queued, closed and found.
//
// Wherever it takes a T, that is a window class or a port, and need only be declared.
class WindowsSystem final : public ITickableProjectSystem, public IResetGameLogic {
public:
    WindowsSystem();

    // Leaving a level drops all listeners. A close through CloseWindow is announced twice: at once, and when it ends.
    Event<> AnyWindowOpened;
    Event<BaseWindow&> WindowOpenedEvent;
    Event<BaseWindow&> WindowClosedEvent;

    // Registration, by the installers.
    void AddWindow(BaseWindow& window);
    void InitWindows();
    void RemoveWindow(BaseWindow& window);

    // Opening. The result is the window, also when it only joined the queue; null when it is missing, open or
    // unwilling. A window that takes values is opened with exactly the type that it names (window_params.h), and
    // one that takes none without any. A window that no level registered is an error.
    template <TakesNoParams T>
    T* OpenWindow() {
        return Cast<T>(OpenByTag(TagOf<T>(), {}));
    }
    template <class T>
        requires(!TakesNoParams<T>)
    T* OpenWindow(WindowParamsType<T> params) {
        return Cast<T>(OpenByTag(TagOf<T>(), WindowParams(std::move(params))));
    }
    BaseWindow* OpenWindow(BaseWindow& window, const WindowParams& params = {});
    void OpenStartWindows();
    // Outside the queue.
    void ForceOpenWindow(BaseWindow& window);
    // Without animation or sound, and without waiting for its turn.
    template <TakesNoParams T>
    T* ForceOpenWindow() {
        return Cast<T>(ForceOpenByTag(TagOf<T>(), {}));
    }
    template <class T>
        requires(!TakesNoParams<T>)
    T* ForceOpenWindow(WindowParamsType<T> params) {
        return Cast<T>(ForceOpenByTag(TagOf<T>(), WindowParams(std::move(params))));
    }

    // Closing. False only for a null window.
    bool CloseWindow(BaseWindow* window);
    template <class T>
    void CloseWindow() {
        CloseByTag(TagOf<T>());
    }
    // The over-stack window and the whole queue.
    void CloseAllWindows();
    // Every window that is being ticked, the HUD too.
    void ForceCloseAllWindows();

    // Showing and hiding a window's node, without opening or closing it.
    template <class T>
    T* ActivateWindow() {
        return Cast<T>(SetWindowActive(TagOf<T>(), true));
    }
    template <class T>
    T* DeactivateWindow() {
        return Cast<T>(SetWindowActive(TagOf<T>(), false));
    }

    // Finding windows.
    template <class T>
    T* GetWindow() const {
        return Cast<T>(GetBaseWindow<T>());
    }
    // The same window, for a caller that knows T by name only.
    template <class T>
    BaseWindow* GetBaseWindow() const {
        return FindPreferred(TagOf<T>());
    }
    // Those of the class T and of its direct subclasses.
    template <class T>
    std::vector<T*> GetWindows() const {
        std::vector<T*> windows;
        for (BaseWindow* window : FindFamily(TagOf<T>()))
            windows.push_back(window->As<T>());
        return windows;
    }
    BaseWindow* GetOpenedWindow() const { return _openedWindow; }
    // The shown windows, the uppermost first.
    std::vector<BaseWindow*> GetShownWindows() const;
    // Whether a queued or over-stack window is shown or waiting; the HUD doesn't count.
    bool IsWindowOpened();
    // From the request to open it until it has closed, so also while it waits in the queue.
    bool IsAskedFor(const BaseWindow& window) const;
    bool IsPortrait() const;

    // The HUD elements of all windows.
    BaseGamePlayElement* GetGamePlayElement(GamePlayElement type) const;
    std::vector<BaseGamePlayElement*> GetGamePlayElements(GamePlayElement type) const;
    // By its exact class, which must be complete.
    template <class T>
    T* GetGamePlayElement() const {
        return static_cast<T*>(FindElement(typeid(T)));
    }
    // None stands for all that are not always visible.
    void SetGamePlayElementActive(GamePlayElement type, bool value);

    void UpdateLocalization();
    void Tick(float deltaTime) override;
    void ResetGameLogic() override;

private:
    using Windows = std::vector<Handle<BaseWindow>>;
    enum class WorldScroll { Keep, Stop };

    template <class T>
    static T* Cast(BaseWindow* window) {
        return window ? window->As<T>() : nullptr;
    }
    BaseWindow* FindFirst(WindowTag tag) const;
    BaseWindow* FindPreferred(WindowTag tag) const;
    BaseWindow* FindToOpen(WindowTag tag) const;
    std::vector<BaseWindow*> FindFamily(WindowTag tag) const;
    BaseGamePlayElement* FindElement(const std::type_info& type) const;

    BaseWindow* OpenByTag(WindowTag tag, const WindowParams& params);
    BaseWindow* ForceOpenByTag(WindowTag tag, const WindowParams& params);
    void CloseByTag(WindowTag tag);
    BaseWindow* SetWindowActive(WindowTag tag, bool active);

    void InitWindow(BaseWindow& window);
    BaseWindow* Open(BaseWindow& window, const WindowParams& params, WorldScroll scroll);
    void Enqueue(BaseWindow& window);
    void OpenUnstacked(BaseWindow& window, const WindowParams& params);
    void TakeScreen(BaseWindow& window);
    void OpenNextWindow();
    void OpenFromStack();

    void Watch(BaseWindow& window);
    void OnOpenedWindow(BaseWindow& window);
    // Runs for every close of a watched window, whatever caused it.
    void OnCloseButtonPressed(BaseWindow& window);
    void Release(BaseWindow& window);

    bool IsTicked(BaseWindow& window) const;
    void StartTicking(BaseWindow& window);
    void StopTicking(BaseWindow& window);
    void ShowWorld(bool shown);
    void StopWorldScroll();

    InjectOptional<ICameraSwitch> _camera{this};
    InjectOptional<ITouchInput> _input{this};

    Windows _all;
    std::vector<Handle<BaseGamePlayElement>> _gamePlayElements;
    // The head is the queued window that is shown, or about to be.
    Windows _windowsStack;
    Handle<BaseWindow> _openedWindow;
    Handle<BaseWindow> _openedOverStackWindow;
    // The windows that are ticked, and the changes that wait for the end of the next tick.
    Windows _openedWindows;
    Windows _toAddOpenedWindows;
    Windows _toRemoveOpenedWindows;
};

} // namespace tillside
