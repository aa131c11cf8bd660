/*
 * Keeps the registered windows and decides which of them are open. A request by class is resolved
 * through a tag; the window then opens at once or joins a queue, depending on its own settings and
 * on whether the queue is empty. When a window closes, it leaves the queue and the next head opens
 * after a short delay. Windows being ticked are held in a separate list, whose additions and most
 * removals wait until the end of Tick, so that windows can open and close during the loop. Windows
 * have to be added before they can be found by tag.
 */
#include "ui/windows/windows_system.h"

#include "core/ports/loading_screen.h"
#include "core/state/invoke_system.h"
#include "core/text/pretty_print.h"
#include "engine/base/log.h"
#include "ui/elements/base_game_play_element.h"
#include "ui/ports/camera_switch.h"
#include "ui/ports/touch_input.h"
#include "ui/views/localized_text.h"

#include <algorithm>

namespace tillside {
namespace {

constexpr WindowOrientationType ScreenOrientation = WindowOrientationType::Portrait;
// Between one queued window and the next.
constexpr Seconds HandOverDelay{0.25f};

bool Contains(const std::vector<Handle<BaseWindow>>& windows, const BaseWindow& window) {
    return std::find(windows.begin(), windows.end(), &window) != windows.end();
}

// A window may wait in the queue several times, and leaves it one turn at a time.
void RemoveFirst(std::vector<Handle<BaseWindow>>& windows, const BaseWindow* window) {
    if (const auto at = std::find(windows.begin(), windows.end(), window); at != windows.end())
        windows.erase(at);
}

} // namespace

WindowsSystem::WindowsSystem() = default;

void WindowsSystem::AddWindow(BaseWindow& window) {
    // A class without its own WINDOW line inherits GetDeclaredType from its base, so the two types
    // differ. The window is still registered, but a search for its own class would miss it.
    if (window.GetDeclaredType() != typeid(window))
        LogError("{} lacks its WINDOW line, so it can't be found", TypeName(typeid(window)));

    const WindowOrientationType orientation = window.GetOrientationType();
    // A window made only for the other orientation is hidden and left out of the list, so searches
    // don't return it.
    if (orientation != WindowOrientationType::Both && orientation != ScreenOrientation)
        window.SetActive(false);
    else if (!Contains(_all, window))
        _all.emplace_back(&window);
}

void WindowsSystem::InitWindows() {
    // Walks a copy, so an Init that registers further windows can't invalidate the loop. The try
    // block is inside it, so one failing window doesn't keep the rest from being set up.
    for (BaseWindow* window : Windows(_all)) {
        try {
            if (window && !window->IsInited())
                InitWindow(*window);
        } catch (const std::exception& error) {
            LogError("Window init error: {}", error.what());
        }
    }
    UpdateLocalization();
}

void WindowsSystem::InitWindow(BaseWindow& window) {
    window.Init();
    for (BaseGamePlayElement* element : window.GetNode().FindAllBelow<BaseGamePlayElement>()) {
        element->Init(*this);
        _gamePlayElements.emplace_back(element);
    }
    SetGamePlayElementActive(GamePlayElement::None, true);
}

void WindowsSystem::RemoveWindow(BaseWindow& window) {
    if (!Contains(_all, window))
        return;
    window.Opened.Clear();
    window.Closed.Clear();
    for (BaseGamePlayElement* element : window.GetNode().FindAllBelow<BaseGamePlayElement>())
        std::erase(_gamePlayElements, element);
    for (Windows* windows : {&_all, &_windowsStack, &_openedWindows, &_toAddOpenedWindows, &_toRemoveOpenedWindows})
        std::erase(*windows, &window);
}

BaseWindow* WindowsSystem::OpenWindow(BaseWindow& window, const WindowParams& params) {
    return Open(window, params, WorldScroll::Keep);
}

BaseWindow* WindowsSystem::OpenByTag(WindowTag tag, const WindowParams& params) {
    BaseWindow* window = FindToOpen(tag);
    return window ? Open(*window, params, WorldScroll::Stop) : nullptr;
}

BaseWindow* WindowsSystem::Open(BaseWindow& window, const WindowParams& params, WorldScroll scroll) {
    // A copy, as these may be the window's own parameters, which it drops if it closes while it opens.
    const WindowParams kept = params; // NOLINT(performance-unnecessary-copy-initialization)
    if (window.IsOpened() || !window.CanOpen(kept))
        return nullptr;

    // Three ways: a window that doesn't stack opens right away, one that finds the queue empty
    // opens and becomes its head, and any other waits. The last returns early, because nothing has
    // opened for AnyWindowOpened to announce.
    if (!window.AddToOpenedStack()) {
        OpenUnstacked(window, kept);
    } else if (_windowsStack.empty()) {
        // Listening starts before Open, so that events raised while the window is still opening
        // are handled too.
        Watch(window);
        window.Open(kept);
        TakeScreen(window);
    } else {
        Enqueue(window);
        return &window;
    }

    if (scroll == WorldScroll::Stop)
        StopWorldScroll();
    AnyWindowOpened();
    return &window;
}

void WindowsSystem::Enqueue(BaseWindow& window) {
    if (window.IsAddMultipleAvailable() || !Contains(_windowsStack, window))
        _windowsStack.emplace_back(&window);
    // A closed head is waiting out the hand-over delay. A new request ends that wait and opens the
    // head, which need not be the window just added.
    if (_windowsStack.front()->IsClosed())
        OpenFromStack();
}

void WindowsSystem::OpenUnstacked(BaseWindow& window, const WindowParams& params) {
    // An over-stack window leaves the queue as it is; any other unstacked window replaces what is
    // open and what waits.
    if (window.ToOpenOverStack())
        _openedOverStackWindow = &window;
    else
        CloseAllWindows();
    StartTicking(window);
    Watch(window);
    window.Open(params);
}

void WindowsSystem::TakeScreen(BaseWindow& window) {
    // One that closed while it opened has had its turn; in the queue it would never be closed again.
    if (window.IsClosed())
        return;
    StartTicking(window);
    // After a forced opening the queue may hold [A, B] with B on the screen. When B closes, A is
    // the head again and becomes the opened window.
    _windowsStack.emplace_back(&window);
    _openedWindow = &window;
    if (window.RenderUiOnly())
        ShowWorld(false);
}

void WindowsSystem::OpenNextWindow() {
    if (!_windowsStack.empty())
        InvokeSystem::StartInvoke({this, &WindowsSystem::OpenFromStack}, HandOverDelay);
}

void WindowsSystem::OpenFromStack() {
    // Several closes may each have scheduled this call. Cancelling them all keeps a leftover one
    // from firing later and cutting short the next delay.
    InvokeSystem::CancelInvoke({this, &WindowsSystem::OpenFromStack}, /*all=*/true);
    if (_windowsStack.empty())
        return;
    BaseWindow& head = *_windowsStack.front();
    _openedWindow = &head;
    Watch(head);
    // A head that is already ticked has been opened, so it must not be opened a second time.
    if (IsTicked(head))
        return;
    StartTicking(head);
    head.Open(WindowParams(head.GetParams()));
}

void WindowsSystem::OpenStartWindows() {
    std::vector<BaseWindow*> starters;
    for (BaseWindow* window : _all) {
        if (window && window->OpenAtStart())
            starters.push_back(window);
    }
    // Higher priorities open first and equal ones keep their order of registration: priorities 1,
    // 5, 5 give both fives in that order, then the 1.
    std::stable_sort(starters.begin(), starters.end(),
                     [](const BaseWindow* a, const BaseWindow* b) { return a->GetPriority() > b->GetPriority(); });
    for (BaseWindow* window : starters) {
        if (window->ToOpenOverStack())
            ForceOpenWindow(*window);
        else
            OpenWindow(*window);
    }
}

void WindowsSystem::ForceOpenWindow(BaseWindow& window) {
    if (window.IsOpened() || !window.CanOpen({}))
        return;
    Watch(window);
    StartTicking(window);
    window.Open(WindowParams(window.GetParams()));
}

BaseWindow* WindowsSystem::ForceOpenByTag(WindowTag tag, const WindowParams& params) {
    BaseWindow* window = FindToOpen(tag);
    if (!window || window->IsOpened() || !window->CanOpen(params))
        return nullptr;
    Watch(*window);
    window->ForceOpen(params);
    TakeScreen(*window);
    StopWorldScroll();
    return window;
}

bool WindowsSystem::CloseWindow(BaseWindow* window) {
    if (!window)
        return false;
    if (window->IsClosed())
        return true;
    window->Close();
    Release(*window);
    WindowClosedEvent(*window);
    RemoveFirst(_windowsStack, window);
    OpenNextWindow();
    return true;
}

void WindowsSystem::CloseByTag(WindowTag tag) {
    BaseWindow* window = FindFirst(tag);
    CloseWindow(window);
    // It counts as open until its animation ends.
    _openedWindow = window;
}

void WindowsSystem::CloseAllWindows() {
    // Without this, the end of the closing animation would run the handler, which could bring up a
    // window queued in the meantime.
    if (_openedWindow)
        _openedWindow->Closed.Remove(this, &WindowsSystem::OnCloseButtonPressed);
    _openedWindow = nullptr;

    if (BaseWindow* overStack = _openedOverStackWindow) {
        CloseWindow(overStack);
        StopTicking(*overStack);
    }
    _openedOverStackWindow = nullptr;

    // Closing shortens the queue, by any number of windows.
    for (size_t index = _windowsStack.size(); index-- > 0;) {
        // Checked again because closing one window may remove others: if three shrink to one while
        // index 2 is handled, index 1 is skipped and index 0 still gets its turn.
        if (index >= _windowsStack.size())
            continue;
        BaseWindow* window = _windowsStack[index];
        CloseWindow(window);
        // CloseWindow returns early for a window that is already closed, so one that was only
        // waiting has to be taken out here.
        RemoveFirst(_windowsStack, window);
    }
    ShowWorld(true);
}

void WindowsSystem::ForceCloseAllWindows() {
    for (size_t index = _openedWindows.size(); index-- > 0;) {
        if (index >= _openedWindows.size())
            continue;
        BaseWindow* window = _openedWindows[index];
        CloseWindow(window);
        // Release only notes the removal for the end of the next tick, so the entry is erased
        // directly.
        RemoveFirst(_openedWindows, window);
    }
}

BaseWindow* WindowsSystem::SetWindowActive(WindowTag tag, bool active) {
    BaseWindow* window = FindFirst(tag);
    if (window)
        window->SetActive(active);
    return window;
}

// Both handlers unsubscribe themselves when they run, so a window has to be watched again for
// every opening.
void WindowsSystem::Watch(BaseWindow& window) {
    window.Opened.Add(this, &WindowsSystem::OnOpenedWindow);
    window.Closed.Add(this, &WindowsSystem::OnCloseButtonPressed);
}

void WindowsSystem::OnOpenedWindow(BaseWindow& window) {
    window.Opened.Remove(this, &WindowsSystem::OnOpenedWindow);
    WindowOpenedEvent(window);
}

void WindowsSystem::OnCloseButtonPressed(BaseWindow& window) {
    window.Closed.Remove(this, &WindowsSystem::OnCloseButtonPressed);
    if (window.RenderUiOnly())
        ShowWorld(true);
    Release(window);
    RemoveFirst(_windowsStack, &window);
    // Release has cleared the opened window. If the head is still open, as after closing something
    // above it, it takes that place again; if it is closed, its turn is scheduled.
    if (!_windowsStack.empty()) {
        _openedWindow = _windowsStack.front();
        if (_openedWindow->IsClosed())
            OpenNextWindow();
    }
    // Comes last, so that listeners find the queue and the opened window already up to date.
    WindowClosedEvent(window);
}

void WindowsSystem::Release(BaseWindow& window) {
    _openedWindow = nullptr;
    if (_openedOverStackWindow == &window)
        _openedOverStackWindow = nullptr;
    StopTicking(window);
}

BaseWindow* WindowsSystem::FindFirst(WindowTag tag) const {
    for (BaseWindow* window : _all) {
        if (window && window->Match(tag).Window)
            return window;
    }
    return nullptr;
}

// A window made for this orientation wins over one that fits both, even if registered later.
BaseWindow* WindowsSystem::FindPreferred(WindowTag tag) const {
    for (BaseWindow* window : _all) {
        if (window && window->GetOrientationType() == ScreenOrientation && window->Match(tag).Window)
            return window;
    }
    return FindFirst(tag);
}

BaseWindow* WindowsSystem::FindToOpen(WindowTag tag) const {
    BaseWindow* window = FindPreferred(tag);
    if (!window)
        LogError("{} can't be opened: no level has registered it", tag->Name);
    return window;
}

std::vector<BaseWindow*> WindowsSystem::FindFamily(WindowTag tag) const {
    std::vector<BaseWindow*> family;
    for (BaseWindow* window : _all) {
        const WindowMatch match = window ? window->Match(tag) : WindowMatch{};
        // The distance is 0 for the class itself and for ports named in its own WINDOW line, and
        // grows by 1 per base. With C derived from B and D from C, a search for B yields B and C,
        // but not D, at 2.
        if (match.Window && match.Distance <= 1)
            family.push_back(window);
    }
    return family;
}

// Also forgets windows that have closed since, which is why it isn't const.
bool WindowsSystem::IsWindowOpened() {
    for (Handle<BaseWindow>* window : {&_openedWindow, &_openedOverStackWindow}) {
        if (*window && (*window)->IsClosed())
            *window = nullptr;
    }
    return _openedOverStackWindow || _openedWindow || !_windowsStack.empty();
}

std::vector<BaseWindow*> WindowsSystem::GetShownWindows() const {
    std::vector<BaseWindow*> shown;
    for (BaseWindow* window : {_openedOverStackWindow.Get(), _openedWindow.Get()}) {
        if (window && !window->IsClosed())
            shown.push_back(window);
    }
    return shown;
}

bool WindowsSystem::IsAskedFor(const BaseWindow& window) const {
    return !window.IsClosed() || Contains(_windowsStack, window);
}

// Measured on the loading window, as width less than height: 1080 by 1920 is portrait, a square is
// not. Without a loading window the answer is portrait.
bool WindowsSystem::IsPortrait() const {
    const BaseWindow* loading = GetBaseWindow<ILoadingWindow>();
    return !loading || loading->GetNode().GetSize().X < loading->GetNode().GetSize().Y;
}

BaseGamePlayElement* WindowsSystem::GetGamePlayElement(GamePlayElement type) const {
    for (BaseGamePlayElement* element : _gamePlayElements) {
        if (element && element->GetType() == type)
            return element;
    }
    return nullptr;
}

std::vector<BaseGamePlayElement*> WindowsSystem::GetGamePlayElements(GamePlayElement type) const {
    std::vector<BaseGamePlayElement*> elements;
    for (BaseGamePlayElement* element : _gamePlayElements) {
        if (element && element->GetType() == type)
            elements.push_back(element);
    }
    return elements;
}

BaseGamePlayElement* WindowsSystem::FindElement(const std::type_info& type) const {
    for (BaseGamePlayElement* element : _gamePlayElements) {
        if (element && typeid(*element) == type)
            return element;
    }
    return nullptr;
}

void WindowsSystem::SetGamePlayElementActive(GamePlayElement type, bool value) {
    if (type != GamePlayElement::None) {
        if (BaseGamePlayElement* element = GetGamePlayElement(type))
            element->SetActive(value, {});
        return;
    }
    for (BaseGamePlayElement* element : _gamePlayElements) {
        if (element && !element->IsAlwaysVisible())
            element->SetActive(value, {});
    }
}

void WindowsSystem::UpdateLocalization() {
    // The suffixes come first, so that the amounts and times that windows write are in the new language too.
    PrettyPrint::UpdateLocalization();
    for (BaseWindow* window : _all) {
        if (!window)
            continue;
        // Labels go before their window, so that texts the window writes itself are not
        // overwritten by them.
        for (LocalizedText* label : window->GetNode().FindAllBelow<LocalizedText>())
            label->UpdateLocalization();
        window->UpdateLocalization();
    }
    for (BaseGamePlayElement* element : _gamePlayElements) {
        if (element)
            element->UpdateLocalization();
    }
}

void WindowsSystem::Tick(float deltaTime) {
    // By index: a window's tick may end the level, which empties the list.
    for (size_t index = 0; index < _openedWindows.size(); ++index) {
        if (BaseWindow* window = _openedWindows[index])
            window->Tick(deltaTime);
    }
    // Additions go before removals. A window that started and stopped since the last tick is in
    // both lists, and in the reverse order it would stay in the ticked list after closing.
    _openedWindows.insert(_openedWindows.end(), _toAddOpenedWindows.begin(), _toAddOpenedWindows.end());
    _toAddOpenedWindows.clear();
    for (BaseWindow* window : _toRemoveOpenedWindows)
        RemoveFirst(_openedWindows, window);
    _toRemoveOpenedWindows.clear();
}

bool WindowsSystem::IsTicked(BaseWindow& window) const {
    return (Contains(_openedWindows, window) || Contains(_toAddOpenedWindows, window)) &&
           !Contains(_toRemoveOpenedWindows, window);
}

void WindowsSystem::StartTicking(BaseWindow& window) {
    // Withdraws a pending removal first. A window closed and reopened between two ticks then keeps
    // its old entry, and no second one is added that would tick it twice per frame.
    RemoveFirst(_toRemoveOpenedWindows, &window);
    if (!IsTicked(window))
        _toAddOpenedWindows.emplace_back(&window);
}

void WindowsSystem::StopTicking(BaseWindow& window) {
    if (IsTicked(window))
        _toRemoveOpenedWindows.emplace_back(&window);
}

// Registered windows and elements stay listed; RemoveWindow is what takes them out.
void WindowsSystem::ResetGameLogic() {
    AnyWindowOpened.Clear();
    WindowOpenedEvent.Clear();
    WindowClosedEvent.Clear();
    _openedWindow = nullptr;
    _openedOverStackWindow = nullptr;
    _windowsStack.clear();
    _openedWindows.clear();
    // A window that hid the world goes with its level, without ever finishing its close.
    ShowWorld(true);
}

void WindowsSystem::ShowWorld(bool shown) {
    if (_camera)
        _camera->SetRenderType(shown ? CameraRenderType::Default : CameraRenderType::UI);
}

void WindowsSystem::StopWorldScroll() {
    if (_input)
        _input->StopScroll();
}

} // namespace tillside
