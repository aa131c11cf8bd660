#pragma once

#include "phone/contacts/contact_info_window.h"
#include "phone/contacts/contacts_window.h"

namespace tillside {

class IBoostSystem;

// An event's contacts: the main game's list with a tip and what the owned cards add to every stall's takings. The
// same in both templates; each level's services fill it.
class EventContactsWindow : public ContactsWindow {
public:
    WINDOW(ContactsWindow)

    void UpdateLocalization() override;
    // The card over the list goes with it.
    void Close() override;
    void UpdateCards() override;

private:
    Inject<IBoostSystem> _boosts{this};

    Ref<Text> _bonusText{this, "Bonus"};
    Ref<Text> _tipText{this, "Tip"};
    std::string _bonusLabel;
};

// One card of an event in full, promoted with the event's tokens; the arrows step through the owned cards only, and
// its gallery shows all of the event's photos.
class EventContactInfoWindow : public ContactInfoWindow {
public:
    WINDOW(ContactInfoWindow)

    EventContactInfoWindow();
};

class Event1ContactsWindow final : public EventContactsWindow {
public:
    WINDOW(EventContactsWindow)
};

class Event1ContactInfoWindow final : public EventContactInfoWindow {
public:
    WINDOW(EventContactInfoWindow)
};

class Event2ContactsWindow final : public EventContactsWindow {
public:
    WINDOW(EventContactsWindow)
};

class Event2ContactInfoWindow final : public EventContactInfoWindow {
public:
    WINDOW(EventContactInfoWindow)
};

} // namespace tillside
