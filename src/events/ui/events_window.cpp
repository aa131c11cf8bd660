/*
 * Lists the events as items, and lends the first item to the tutorial's overlay and takes it back.
 * Init gathers the items and wires their info buttons; each Open resets them to the coming-soon
 * look before the base window opens. An item opens EventWindow with empty parameters, which leaves
 * the choice of event to that window.
 */
#include "events/ui/events_window.h"

#include "core/text/pretty_print.h"
#include "engine/base/strings.h"
#include "engine/canvas/layout_group.h"
#include "engine/text/text.h"
#include "events/framework/game_event_system.h"
#include "screens/ports/event_window.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"

namespace tillside {

REGISTER_COMPONENT(EventWindowItem);
REGISTER_COMPONENT(EventsWindow);

EventWindowItem::EventWindowItem() = default;

void EventWindowItem::Init() {
    // Set once, while the action button's callback is replaced by the redraws, according to the
    // state they show.
    _buttonInfo->SetCallback({this, &EventWindowItem::OpenEventInfo});
}

void EventWindowItem::UpdateLocalization() {
    _buttonInfo->SetText(PrettyPrint::ToLocalized("REWARDS"));
}

void EventWindowItem::RedrawAsDefaultEvent() {
    _buttonAction->SetText(PrettyPrint::ToLocalized("EVENT_ENTER_LEVEL"));
    _buttonAction->SetInteractable(false);
    // Items are reused, so a callback from an earlier state has to be cleared.
    _buttonAction->SetCallback({});
    _time->SetText(PrettyPrint::ToLocalized("EVENTS_COMING_SOON"));
    _buttonInfo->GetNode().SetActive(false);
}

void EventWindowItem::RedrawAsCurrentEvent() {
    // Both buttons start switched off, and a state turns on what it needs.
    _buttonAction->SetInteractable(false);
    _buttonInfo->GetNode().SetActive(false);
    switch (_events->GetEventStatus()) {
    case EventStatus::EventFinished:
        _buttonAction->SetInteractable(true);
        _time->SetText(PrettyPrint::ToLocalized("EVENT_STATUS_FINISHED"));
        _buttonAction->SetText(PrettyPrint::ToLocalized("EVENT_COLLECT_REWARDS"));
        _buttonAction->SetCallback({this, &EventWindowItem::OpenEventWindow});
        break;
    case EventStatus::EventIsRunning:
        // Not "coming soon" beside the way in: the time that the festival has left.
        _time->SetText(
            ReplaceAll(PrettyPrint::ToLocalized("EVENT_LEFT_TIME"), "%1",
                       PrettyPrint::ToTimeStr(_events->CurrentEvent()->GetTimeToEventEnd(), {.MaxValuesCount = 2})));
        _buttonInfo->GetNode().SetActive(true);
        _buttonAction->SetInteractable(true);
        _buttonAction->SetText(PrettyPrint::ToLocalized("EVENT_ENTER_LEVEL"));
        _buttonAction->SetCallback({});
        break;
    case EventStatus::NoEvent:
    case EventStatus::AfterEventAwait: break;
    }
}

void EventWindowItem::OpenEventWindow() {
    _windows->OpenWindow<EventWindow>({});
}

void EventWindowItem::OpenEventInfo() {
    _windows->OpenWindow<EventWindow>({});
}

EventsWindow::EventsWindow() = default;

void EventsWindow::Init() {
    // The search finds active items only, so it has to run before the loop below switches them
    // off.
    _items = _layout->GetNode().FindAllBelow<EventWindowItem>(Search::ActiveOnly);
    for (EventWindowItem* item : _items) {
        item->Init();
        item->GetNode().SetActive(false);
    }
    BaseWindow::Init();
}

void EventsWindow::UpdateLocalization() {
    _title->SetText(PrettyPrint::ToLocalized("EVENTS_WINDOW_TITLE"));
    _description->SetText(PrettyPrint::ToLocalized("EVENTS_WINDOW_DESCRIPTION"));
    for (EventWindowItem* item : _items)
        item->UpdateLocalization();
    BaseWindow::UpdateLocalization();
}

void EventsWindow::Open(const WindowParams& params) {
    Redraw();
    BaseWindow::Open(params);
}

void EventsWindow::Redraw() {
    for (EventWindowItem* item : _items)
        item->RedrawAsDefaultEvent();
}

// Stops the layout before handing out the first item, so that the others aren't rearranged while
// it is away. A call that returned an item needs TutorialOverlayBackFirstItem afterwards, or the
// layout stays off. With no items it returns null and leaves the layout alone.
EventWindowItem* EventsWindow::TutorialOverlayOutFirstItem() {
    if (_items.empty())
        return nullptr;
    _layout->SetEnabled(false);
    return _items.front();
}

void EventsWindow::TutorialOverlayBackFirstItem() {
    if (_items.empty())
        return;
    // The item has to be the first child again before the layout is switched on, since a layout
    // group places its children in sibling order.
    _items.front()->GetNode().SetSiblingIndex(0);
    _layout->SetEnabled(true);
}

} // namespace tillside
