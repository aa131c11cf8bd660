#pragma once

#include "engine/container/inject.h"
#include "ui/windows/base_window.h"

namespace tillside {

class BaseButton;
class GameEventSystem;
class LayoutGroup;
class Text;
class WindowsSystem;

// One festival in the list of festivals: when it is, the way in or to its rewards, and a look at what it gives.
class EventWindowItem final : public BaseUIView {
public:
    EventWindowItem();

    void Init();
    void UpdateLocalization();
    // Coming soon, with nothing to press.
    void RedrawAsDefaultEvent();
    // By the state of the current event.
    void RedrawAsCurrentEvent();

private:
    void OpenEventWindow();
    void OpenEventInfo();

    Inject<GameEventSystem> _events{this};
    Inject<WindowsSystem> _windows{this};
    Ref<Text> _time{this, "Time"};
    Ref<BaseButton> _buttonAction{this, "Action"};
    Ref<BaseButton> _buttonInfo{this, "Info"};
};

// The festivals that the promenade holds, each as coming soon.
class EventsWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    EventsWindow();

    void Init() override;
    void UpdateLocalization() override;
    void Open(const WindowParams& params) override;
    void Redraw();

    // A tutorial lifts the first entry out of the list to point at it, and puts it back.
    EventWindowItem* TutorialOverlayOutFirstItem();
    void TutorialOverlayBackFirstItem();

private:
    Ref<Text> _title{this, "Window/Ribbon/Title"};
    Ref<Text> _description{this, "Window/Description"};
    Ref<LayoutGroup> _layout{this, "Window/Items"};
    std::vector<EventWindowItem*> _items;
};

} // namespace tillside
