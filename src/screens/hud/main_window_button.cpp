/*
 * Opens the window that belongs to a HUD button. The element's type is looked up in a constant
 * table, where each entry pairs a type with a function that opens one window. SetActive records
 * whether the button is unlocked, and both the accepted and the refused press read that flag. A
 * press on a locked button ends in the same message by either path.
 */
#include "screens/hud/main_window_button.h"

#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "screens/ports/event_window.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/windows/windows_system.h"

#include <array>

namespace tillside {

class BaseContactsWindow;
class BattlePassWindow;
class ConfirmChangeLocationWindow;
class GalleryWindow;
class GameSettingsWindow;
class InventoryWindow;
class IStoreWindow;
class ItemsCardsUpgradeWindow;
class MailboxWindow;
class Merge2Window;
class PhoneWindow;
class PiggyBankWindow;
class ProfitUpgradesWindow;
class SecondaryUpgradesWindow;
class TargetingProductWindow;

REGISTER_COMPONENT(MainWindowButton);

namespace {

// One instance per window type gives the table plain function pointers of one signature. A window
// that takes parameters gets empty braces, so nothing specific is handed over from the HUD.
template <class Window>
void Open(WindowsSystem& windows) {
    if constexpr (TakesNoParams<Window>)
        windows.OpenWindow<Window>();
    else
        windows.OpenWindow<Window>({});
}

struct Destination {
    GamePlayElement Button;
    void (*Open)(WindowsSystem&);
};

// Several buttons may share a window, as the two store buttons and the two event buttons do. A
// button type with no entry here does nothing when pressed.
constexpr auto Destinations = std::to_array<Destination>({
    {GamePlayElement::ProfitUpgradesButton, Open<ProfitUpgradesWindow>},
    {GamePlayElement::PhoneButton, Open<PhoneWindow>},
    {GamePlayElement::InventoryButton, Open<InventoryWindow>},
    {GamePlayElement::ChangeLocationButton, Open<ConfirmChangeLocationWindow>},
    {GamePlayElement::Merge2MiniGameButton, Open<Merge2Window>},
    {GamePlayElement::StoreButton, Open<IStoreWindow>},
    {GamePlayElement::EventStoreButton, Open<IStoreWindow>},
    {GamePlayElement::SettingButtons, Open<GameSettingsWindow>},
    {GamePlayElement::SecondaryUpgradesButton, Open<SecondaryUpgradesWindow>},
    {GamePlayElement::MailButton, Open<MailboxWindow>},
    {GamePlayElement::ItemsCardUpgradeButton, Open<ItemsCardsUpgradeWindow>},
    {GamePlayElement::TargetingOrderButton, Open<TargetingProductWindow>},
    {GamePlayElement::BattlePass, Open<BattlePassWindow>},
    {GamePlayElement::PiggyBank, Open<PiggyBankWindow>},
    {GamePlayElement::EventProgressButton, Open<EventWindow>},
    {GamePlayElement::EventButton, Open<EventWindow>},
    {GamePlayElement::ContactsButton, Open<BaseContactsWindow>},
    {GamePlayElement::GalleryButton, Open<GalleryWindow>},
});

} // namespace

MainWindowButton::MainWindowButton() = default;

void MainWindowButton::Init(WindowsSystem& windows) {
    BaseGamePlayElement::Init(windows);
    // An element without a button is left without the refusal handler.
    if (BaseButton* button = GetButton())
        button->OnRefused = {this, &MainWindowButton::OnRefusedPress};
}

void MainWindowButton::SetActive(bool value, ElementLook look) {
    // Kept as a flag because both containers are optional, so the lock state can't be read back
    // from them. With false, "Unlocked" is hidden and "Locked" is shown.
    _unlocked = value;
    if (_activeContainer)
        _activeContainer->SetActive(value);
    if (_inActiveContainer)
        _inActiveContainer->SetActive(!value);
    BaseGamePlayElement::SetActive(value, look);
}

// A refusal can also reach an unlocked button, and then it stays silent: the message would be
// untrue.
void MainWindowButton::OnRefusedPress() {
    if (!_unlocked)
        _textMessages->SpawnMessage(PrettyPrint::ToLocalized("PLAY_TO_UNLOCK"));
}

void MainWindowButton::OnPressedButton() {
    if (!_unlocked)
        OnRefusedPress();
    else if (const Destination* destination = FindBy(Destinations, &Destination::Button, GetType()))
        destination->Open(GetWindows());
}

} // namespace tillside
