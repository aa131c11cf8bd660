/*
 * Shows the income, its boost, the longest offline time and the manager slots, and leads to the
 * contacts, chat, gallery and collections windows. Init wires the buttons, while Open subscribes
 * to the experience, slot and click events and Close unsubscribes, so the lines and slots follow
 * changes only while the phone is in use. RedrawLines and RedrawSlots read the current values from
 * the injected systems each time and keep no copy of them. Closing the phone also closes the
 * windows reached from its four buttons.
 */
#include "phone/contacts/phone_window.h"

#include "core/state/game_param.h"
#include "core/state/game_param_factory.h"
#include "core/text/pretty_print.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_slot_data.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/character_slots.h"
#include "engine/canvas/scroll_view.h"
#include "phone/ports/gallery_windows.h"
#include "phone/ports/phone_windows.h"
#include "screens/ports/detail_windows.h"
#include "screens/slots/character_slot_ui_view.h"
#include "ui/ports/badge_factory.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class BaseContactInfoWindow;
class BaseContactsWindow;
class ChatWindow;
class CollectionsWindow;
class GalleryWindow;

REGISTER_COMPONENT(PhoneWindow);

namespace {

// Shortened numbers take a decimal from the first thousand on.
constexpr double FirstShortened = 1000;
// Limits the offline time to two units of time in its text.
constexpr int OfflineUnits = 2;

// Boosts from these sources hold their value as a fraction, where 0.5 adds a half to the
// multiplier. A store boost needs 50 for the same effect.
bool CountsAsFraction(BoostSourceType source) {
    return source == BoostSourceType::InventoryItemsBoost || source == BoostSourceType::OverAllSoftBoost ||
           source == BoostSourceType::CharacterCardBoost;
}

} // namespace

PhoneWindow::PhoneWindow() = default;

void PhoneWindow::Init() {
    _contacts->SetCallback({this, &PhoneWindow::OnContactsPressed});
    _chat->SetCallback({this, [this] { _windows->OpenWindow<ChatWindow>(ChatWindowParams{}); }});
    _gallery->SetCallback({this, [this] { _windows->OpenWindow<GalleryWindow>({}); }});
    _collection->SetCallback({this, [this] { _windows->OpenWindow<CollectionsWindow>(); }});
    for (const Handle<CharacterSlotUiView>& slot : _slots)
        slot->Init();
    BaseWindow::Init();
}

void PhoneWindow::UpdateLocalization() {
    _incomeLabel = PrettyPrint::ToLocalized("INCOME");
    _perSecond = PrettyPrint::ToLocalized("PER_SECOND");
    _incomeBoostLabel = PrettyPrint::ToLocalized("INCOME_BOOST");
    _maxOfflineLabel = PrettyPrint::ToLocalized("MAX_OFFLINE");
    _managersTitle->SetText(PrettyPrint::ToLocalized("MANAGERS_LIST_TITLE"));
    BaseWindow::UpdateLocalization();
    // A closed phone only stores its new labels, since Open draws the lines anyway.
    if (!IsClosed())
        RedrawLines();
}

void PhoneWindow::Open(const WindowParams& params) {
    BaseWindow::Open(params);
    // The parameter is looked up at the first opening and kept for later ones. It may still be
    // null, so both Open and Close check it before touching its event.
    if (!_experience)
        _experience = _params->GetParam(GameParamOwnerType::CurrencySystem, GameParamType::Exp);
    if (_experience)
        _experience->UpdatedEvent.Add(this, &PhoneWindow::RedrawLines);
    // Each subscription made in Open has its removal in Close; a new one needs both, or a closed
    // phone goes on reacting.
    _managerSlots->OnSlotsDataUpdate.Add(this, &PhoneWindow::OnSlotsChanged);
    for (const Handle<CharacterSlotUiView>& slot : _slots)
        slot->OnSlotClicked.Add(this, &PhoneWindow::OnSlotClicked);
    RedrawLines();
    RedrawSlots();
    _scroll->SetNormalizedPosition({0, 1});
    _badges->UpdateBadges(BadgeNotificationType::Collection);
}

void PhoneWindow::Close() {
    // The windows opened from the phone are closed before the phone itself, so that none stays
    // behind without it.
    _windows->CloseWindow<BaseContactsWindow>();
    _windows->CloseWindow<ChatWindow>();
    _windows->CloseWindow<BaseContactInfoWindow>();
    _windows->CloseWindow<GalleryWindow>();
    _windows->CloseWindow<CollectionsWindow>();
    BaseWindow::Close();
    if (_experience)
        _experience->UpdatedEvent.Remove(this, &PhoneWindow::RedrawLines);
    _managerSlots->OnSlotsDataUpdate.Remove(this, &PhoneWindow::OnSlotsChanged);
    for (const Handle<CharacterSlotUiView>& slot : _slots)
        slot->OnSlotClicked.Remove(this, &PhoneWindow::OnSlotClicked);
}

void PhoneWindow::OnClosed() {
    BaseWindow::OnClosed();
    // The slots keep their pictures until closing has finished, and the next Open draws them again
    // through RedrawSlots.
    for (const Handle<CharacterSlotUiView>& slot : _slots)
        slot->ClearGraphics();
}

BaseButton* PhoneWindow::GetTutorialButton(int value) {
    switch (value) {
    case ChatTarget: return &*_chat;
    case GalleryTarget: return &*_gallery;
    case CollectionTarget: return &*_collection;
    // Calling front on an empty list is undefined, so a phone without slot views gives null here.
    case ManagerSlotTarget: return _slots.empty() ? nullptr : &_slots.front()->GetSlotButton();
    default: return &*_contacts;
    }
}

// The numbers must keep the same meaning as in GetTutorialButton, so that a tutorial step's button
// and window belong together.
BaseWindow* PhoneWindow::GetTargetWindow(int value) const {
    switch (value) {
    case ChatTarget: return _windows->GetBaseWindow<ChatWindow>();
    case GalleryTarget: return _windows->GetBaseWindow<GalleryWindow>();
    case CollectionTarget: return _windows->GetBaseWindow<CollectionsWindow>();
    case ManagerSlotTarget: return _windows->GetBaseWindow<SelectSlotCharacterWindow>();
    default: return _windows->GetBaseWindow<BaseContactsWindow>();
    }
}

// Sums both kinds of boost onto a base of 1, so boosts add up and don't multiply each other.
// Fractions of 0.5 and 0.25 with a store boost of 100 give 1 + 0.75 + 1 = 2.75; with no boosts the
// result is 1.
float PhoneWindow::GetIncomeMultiplier() const {
    float fractions = 0;
    float percentages = 0;
    for (const auto& boost : _boosts->GetBoosts()) {
        const BoostConfig& config = boost->GetConfig();
        // Boosts that aren't global, or whose counter is zero or below, add nothing, whatever
        // their source.
        if (!config.Global || boost->GetCounter() <= 0)
            continue;
        // Store boosts count by their counter alone, while the fractional ones must also be
        // active. A global boost from a source not named here is left out.
        if (config.BoostSourceType == BoostSourceType::Store)
            percentages += boost->GetBoostValue();
        else if (CountsAsFraction(config.BoostSourceType) && boost->IsActive())
            fractions += boost->GetBoostValue();
    }
    return 1 + fractions + percentages / 100;
}

void PhoneWindow::RedrawLines() {
    const double income = _currencies->GetCurrencyValue(GameParamType::Income);
    // An income of 999 is written without decimals and one of 1000 with the F1 format.
    _incomeText->SetText(fmt::format("{}: {}{}{}", _incomeLabel, SpriteTag("soft"),
                                     PrettyPrint::ToFormattedString(income, income < FirstShortened ? "F0" : "F1"),
                                     _perSecond));
    _incomeBoostText->SetText(
        fmt::format("{}: {}", _incomeBoostLabel, PrettyPrint::ToPercentageString(GetIncomeMultiplier())));
    const double offline = _params->GetParamValue(GameParamOwnerType::GameSystem, GameParamType::MaxOfflineTime);
    _maxOfflineText->SetText(fmt::format(
        "{}: {}", _maxOfflineLabel,
        PrettyPrint::ToTimeStr(offline, {.MaxValuesCount = OfflineUnits, .PrintZeros = false, .PrintSuffix = true})));
}

// Slot views beyond the slots are hidden, and slots beyond the views aren't shown.
void PhoneWindow::RedrawSlots() {
    const std::vector<const CharacterSlotData*> slots = _managerSlots->GetAllSlotsData();
    // With three views and two slots, the third view is redrawn with null.
    for (std::size_t index = 0; index < _slots.size(); ++index)
        _slots[index]->Redraw(index < slots.size() ? slots[index] : nullptr);
}

void PhoneWindow::OnSlotsChanged() {
    RedrawSlots();
    // The managers in the slots can bear on the income, so the lines are drawn again as well.
    RedrawLines();
}

void PhoneWindow::OnSlotClicked(CharacterSlotUiView& slot) {
    // A view that was redrawn with null has no slot to choose a manager for, so its click does
    // nothing.
    if (const CharacterSlotData* data = slot.GetData())
        _windows->OpenWindow<SelectSlotCharacterWindow>(
            {.SlotId = data->GetSlotId(), .Role = CharacterCardType::ManagerGirl});
}

void PhoneWindow::OnContactsPressed() {
    // When the contacts don't open there is nothing to wait for, so no handler is added.
    if (!_windows->OpenWindow<BaseContactsWindow>())
        return;
    BaseWindow* contacts = _windows->GetBaseWindow<BaseContactsWindow>();
    contacts->Closed.Add(this, &PhoneWindow::OnContactsClosed);
}

void PhoneWindow::OnContactsClosed(BaseWindow& window) {
    // The handler serves one closing and is added again at the next opening; left in place,
    // handlers would pile up. The lines are redrawn because cards may have been promoted in the
    // meantime, which can change the income.
    window.Closed.Remove(this, &PhoneWindow::OnContactsClosed);
    RedrawLines();
}

} // namespace tillside
