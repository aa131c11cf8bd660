/*
 * Handles the tutorial rows that lead the player through windows and the HUD. The rows tend to
 * come in pairs: a Focus action points at a button and ends on its press, and an Open action then
 * waits for the window which that press brings up. Despite the name, an Open action doesn't open
 * the window itself, except for the one that confirms a change of location. Window, AwaitOpening
 * and PointAtButton carry nearly all of this, so a handler adds only what its window needs
 * beforehand. Deaf or Untouched decides whether the other buttons stop answering.
 */
#include "progression/tutorial/actions/window_actions.h"

#include "phone/chat/chat_window.h"
#include "phone/collections/collection_windows.h"
#include "phone/contacts/phone_window.h"
#include "progression/tutorial/ports/task_cards.h"
#include "progression/tutorial/views/tutorial_arrow.h"
#include "screens/inventory/inventory_window.h"
#include "screens/ports/store_tabs.h"
#include "ui/buttons/base_button.h"
#include "ui/elements/base_game_play_element.h"
#include "ui/ports/badge_factory.h"
#include "ui/windows/windows_system.h"
#include "world/map/input/input_system.h"

namespace tillside {

// A declaration is enough for these, as they only serve as template arguments and are handled as
// BaseWindow. Windows whose own methods are called here need their headers.
class BoxCharacterPresentWindow;
class BoxInfoWindow;
class BoxOpeningWindow;
class ConfirmChangeLocationWindow;
class ItemInfoWindow;
class ItemsCardsUpgradeWindow;
class ItemUnlockWindow;
class ItemUpgradeWindow;
class ProfitUpgradesWindow;
class SecondaryUpgradesInfoWindow;
class SecondaryUpgradesWindow;
class SelectSlotCharacterWindow;
class TargetingProductWindow;

using enum TutorialStepAction;
using enum OtherButtons;
using Step = const TutorialStep&;

WindowActions::WindowActions() = default;

// Finds the window by type, whether or not it is open, and returns it as a BaseWindow. Callers
// that need the window's own methods go on through As.
template <class T>
BaseWindow& WindowActions::Window() const {
    return RequireTarget(_windows->GetBaseWindow<T>(), "such window");
}

// Only waits, and doesn't open anything: the window has to come up through the player's press or
// the game.
template <class T>
TutorialWait WindowActions::AwaitOpening() const {
    return TutorialWait::ForOpening(Window<T>()).AsOutcome();
}

// The number is the window's own numbering of its tutorial buttons, so the same number means
// different buttons in different windows. PointAt then refuses a button that can't be pressed.
template <class T>
TutorialWait WindowActions::PointAtButton(int number, OtherButtons others) {
    return _pointer->PointAt(Window<T>().GetTutorialButton(number), others);
}

void WindowActions::AddTo(TutorialActions& actions) {
    AddHud(actions);
    AddUpgrades(actions);
    AddSecondaryUpgrades(actions);
    AddBoxes(actions);
    AddInventory(actions);
    AddSlots(actions);
    AddLocations(actions);
    AddChats(actions);
}

void WindowActions::AddHud(TutorialActions& actions) {
    // The parameter is a GamePlayElement. The world is blocked before pointing and isn't freed on
    // the press, so a later row has to do that.
    actions[FocusGamePlayElement] = [this](Step step) {
        _pointer->CloseWindowsFor(step);
        _pointer->BlockWorld();
        const BaseGamePlayElement* element = _windows->GetGamePlayElement(GamePlayElement(step.GetParam1()));
        return _pointer->PointAt(RequireTarget(element, "HUD element").GetButton(), Deaf);
    };
    actions[FocusOnTask] = [this](Step step) {
        const auto& tasks = RequireTarget(_windows->GetWindow<ITaskListWindow>(), "task list");
        const auto [card, button] = tasks.GetTaskCard(step.GetParam1());
        // The arrow goes on the whole card while the wait is on the button inside it. Other
        // buttons keep their state, since this doesn't go through PointAt.
        _arrow->Show(RequireTarget(card, "task card"));
        _windows->CloseAllWindows();
        return TutorialWait::ForPress(*button);
    };
    // Names no button of its own but takes the last allowed one, so an earlier row must have set
    // it. The wait for a single press from PointAt is dropped: with a parameter of 3, the count is
    // set to 3 and the step ends on the event for reaching it.
    actions[PressButton] = [this](Step step) {
        _pointer->PointAt(BaseButton::LastAllowedTutorialButton(), Untouched);
        BaseButton::SetTutorialButtonPressCount(step.GetParam1());
        return TutorialWait::For(GameEvents::ButtonPressedTargetTimes);
    };
}

void WindowActions::AddUpgrades(TutorialActions& actions) {
    actions[FocusOnItemUnlockButton] = [this](Step) { return PointAtButton<ItemUnlockWindow>(0, Deaf); };
    actions[FocusOnItemUpgradeButton] = [this](Step) { return PointAtButton<ItemUpgradeWindow>(0, Deaf); };

    actions[OpenUpgradesWindow] = [this](Step) {
        // Brings the badge up to date before the wait, as the player is now expected to find the
        // way to this window.
        _badges->UpdateBadges(BadgeNotificationType::ProfitUpgrades);
        return AwaitOpening<ProfitUpgradesWindow>();
    };
    actions[FocusUpgradesWindow] = [this](Step step) {
        return PointAtButton<ProfitUpgradesWindow>(step.GetParam1(), Untouched);
    };
    // Points at the close button and ends on its press; the window is left for the player to
    // close.
    actions[CloseUpgradesWindow] = [this](Step) {
        return _pointer->PointAt(Window<ProfitUpgradesWindow>().GetCloseButton(), Untouched);
    };

    actions[OpenItemsCardUpgradeWindow] = [this](Step) { return AwaitOpening<ItemsCardsUpgradeWindow>(); };
    actions[FocusItemsCardUpgradeWindow] = [this](Step) {
        return PointAtButton<ItemsCardsUpgradeWindow>(0, Untouched);
    };
}

void WindowActions::AddSecondaryUpgrades(TutorialActions& actions) {
    actions[OpenSecondaryUpgradesWindow] = [this](Step) { return AwaitOpening<SecondaryUpgradesWindow>(); };
    actions[FocusSecondaryUpgradesWindow] = [this](Step step) {
        return PointAtButton<SecondaryUpgradesWindow>(step.GetParam1(), Deaf);
    };
    actions[OpenSecondaryUpgradeInfo] = [this](Step) {
        // The button lifted by the row before is put back, so that it doesn't stay over the window
        // about to open.
        _pointer->StopPointing();
        return AwaitOpening<SecondaryUpgradesInfoWindow>();
    };
    actions[FocusSecondaryUpgradeInfo] = [this](Step) { return PointAtButton<SecondaryUpgradesInfoWindow>(0, Deaf); };
    // Unlike CloseUpgradesWindow, this closes both windows itself and goes straight on. It gives
    // back touch but not scroll.
    actions[CloseSecondaryUpgradeWindows] = [this](Step) {
        _windows->CloseWindow<SecondaryUpgradesInfoWindow>();
        _windows->CloseWindow<SecondaryUpgradesWindow>();
        _input->UnblockTouch();
        return TutorialWait::Next();
    };
}

void WindowActions::AddBoxes(TutorialActions& actions) {
    // Sets the store to the characters group first and then waits, so the store is already on the
    // right group when the step ends.
    actions[OpenStoreWindow] = [this](Step) {
        Window<IStoreWindow>().As<IStoreWindow>()->FocusOnGroup(GameParamType::CharactersStoreGroup, {},
                                                                /*withoutAnimation=*/false);
        return AwaitOpening<IStoreWindow>();
    };
    actions[FocusStoreBox] = [this](Step step) {
        // Brings the group into place before pointing, because the arrow is put on the button
        // where it is now.
        Window<IStoreWindow>().As<IStoreWindow>()->FocusStoreGroup(GameParamType::CharactersStoreGroup,
                                                                   GameParamType::ChestsStoreGroup);
        return PointAtButton<IStoreWindow>(step.GetParam1(), Deaf);
    };
    actions[OpenBoxInfoWindow] = [this](Step) { return AwaitOpening<BoxInfoWindow>(); };
    actions[FocusBoxInfoWindow] = [this](Step) { return PointAtButton<BoxInfoWindow>(0, Deaf); };
    // Lets the box window's button through without PointAt, so there is no arrow and no check that
    // it can be pressed yet. The step ends on the rewards, not on a press.
    actions[BoxRewardsObtained] = [this](Step) {
        BaseButton::SetAllowedButton(Window<BoxOpeningWindow>().GetTutorialButton(0));
        _pointer->StopPointing();
        return TutorialWait::For(GameEvents::TutorialBoxRewardsObtained).AsOutcome();
    };
    actions[CharacterPresent] = [this](Step) {
        const BaseWindow& window = Window<BoxCharacterPresentWindow>();
        // The window shows up only in some cases. If it hasn't been asked for, waiting for it to
        // close would never end, so the step is passed over.
        return _windows->IsAskedFor(window) ? TutorialWait::ForClosing(window) : TutorialWait::Next();
    };
}

void WindowActions::AddInventory(TutorialActions& actions) {
    actions[OpenInventoryWindow] = [this](Step) {
        // Turns to the tutorial's category before the wait, and FocusInventoryItem does so again.
        Window<InventoryWindow>().As<InventoryWindow>()->TutorialCategoryFocus();
        _pointer->StopPointing();
        return AwaitOpening<InventoryWindow>();
    };
    actions[FocusInventoryItem] = [this](Step) {
        // Its tabs answer even to blocked taps, so the player may have turned to one without the item meanwhile.
        Window<InventoryWindow>().As<InventoryWindow>()->TutorialCategoryFocus();
        return PointAtButton<InventoryWindow>(0, Untouched);
    };
    actions[OpenItemInfoWindow] = [this](Step) { return AwaitOpening<ItemInfoWindow>(); };
    actions[EquipInventoryItem] = [this](Step) { return PointAtButton<ItemInfoWindow>(0, Untouched); };
}

void WindowActions::AddSlots(TutorialActions& actions) {
    actions[OpenTargetingWindow] = [this](Step) {
        _badges->UpdateBadges(BadgeNotificationType::TargetingWindow);
        return AwaitOpening<TargetingProductWindow>();
    };
    // The parameter picks the button, so one action can serve several rows in turn, each with its
    // own number.
    actions[FocusTargetingWindow] = [this](Step step) {
        return PointAtButton<TargetingProductWindow>(step.GetParam1(), Untouched);
    };
    actions[OpenSelectSlotCharacterWindow] = [this](Step) {
        _badges->UpdateBadges(BadgeNotificationType::TargetingWindow);
        return AwaitOpening<SelectSlotCharacterWindow>();
    };
    actions[FocusSelectSlotCharacterWindow] = [this](Step step) {
        return PointAtButton<SelectSlotCharacterWindow>(step.GetParam1(), Untouched);
    };
}

void WindowActions::AddLocations(TutorialActions& actions) {
    // The one Open action that opens its window itself. Whether the request was taken is checked
    // after the call: if it wasn't, the target is null and the step fails rather than waiting for
    // an opening that won't come.
    actions[OpenConfirmLocationWindow] = [this](Step) {
        BaseWindow& window = Window<ConfirmChangeLocationWindow>();
        _windows->OpenWindow<ConfirmChangeLocationWindow>();
        return TutorialWait::ForOpening(RequireTarget(_windows->IsAskedFor(window) ? &window : nullptr, "way on"));
    };
    // Shows the arrow and goes on at once, so the waiting is left to the row that follows. The
    // button must exist but isn't checked for being pressable.
    actions[FocusConfirmLocationWindow] = [this](Step) {
        _arrow->Show(RequireTarget(Window<ConfirmChangeLocationWindow>().GetTutorialButton(0), "button").GetNode());
        return TutorialWait::Next();
    };
}

void WindowActions::AddChats(TutorialActions& actions) {
    actions[PhoneWindowOpen] = [this](Step) { return AwaitOpening<PhoneWindow>(); };
    actions[PhoneWindowButtonFocus] = [this](Step step) { return PointAtPhoneButton(step.GetParam1()); };
    actions[ChatButtonFocus] = [this](Step) { return PointAtPhoneButton(PhoneWindow::ChatTarget); };
    actions[ChatContactFocus] = [this](Step step) { return PointAtButton<ChatWindow>(step.GetParam1(), Deaf); };
    actions[StartChatFocus] = [this](Step) { return PointAtButton<ChatWindow>(ChatWindow::StartButton, Deaf); };
    // Asks the window to focus the item and moves on without waiting for the player.
    actions[CollectionItemFocus] = [this](Step step) {
        Window<CollectionsWindow>().As<CollectionsWindow>()->FocusCollectionItem(step.GetParam1());
        return TutorialWait::Next();
    };
    actions[ChatDialogueOpened] = [this](Step) {
        _pointer->StopPointing();
        // With no button allowed, nothing pointed at earlier stays open to presses while the chat
        // comes up. AwaitChatFinished leaves this setting alone.
        BaseButton::SetAllowedButton(nullptr);
        return TutorialWait::For(GameEvents::ChatOpened).AsOutcome();
    };
    actions[AwaitChatFinished] = [this](Step) {
        _pointer->StopPointing();
        return TutorialWait::For(GameEvents::ChatFinished).AsOutcome();
    };
}

// The step ends when the window behind the button opens, rather than at the press.
TutorialWait WindowActions::PointAtPhoneButton(int target) {
    PhoneWindow& phone = *Window<PhoneWindow>().As<PhoneWindow>();
    // Looked up before pointing, so a button with no window behind it fails while the screen is
    // still unchanged. The press wait from PointAt is dropped in favour of this window's opening.
    BaseWindow& opened = RequireTarget(phone.GetTargetWindow(target), "window behind the phone's button");
    _pointer->PointAt(phone.GetTutorialButton(target), Deaf);
    return TutorialWait::ForOpening(opened);
}

} // namespace tillside
