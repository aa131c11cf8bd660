/*
 * Runs a window with two tabs, one for choosing the favoured product and one for the worker slots.
 * Opening is a coroutine: it first asks whether the player can afford a choice, then subscribes to
 * the timers and slots and picks the starting tab. From there the events and presses lead to
 * RedrawProducts, UpdateTimers or RedrawSlots. _currentTab also records whether the window is
 * subscribed, so Subscribe has to be followed by ChangeTab, and Unsubscribe sets it back to None.
 */
#include "screens/rooms/targeting_product_window.h"

#include "core/state/game_flags.h"
#include "core/state/game_progress.h"
#include "core/text/pretty_print.h"
#include "core/vocabulary/characters.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_slot_data.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/character_slots.h"
#include "economy/ports/level_rooms.h"
#include "engine/base/numbers.h"
#include "screens/ports/detail_windows.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"
#include "world/items/product_order_system.h"

#include <fmt/core.h>

#include <cmath>

namespace tillside {

namespace {

constexpr Vec2 TopOfList{0, 1};

void ShowProduct(TargetingProductUiItem& entry, const ItemConfig& product) {
    entry.Redraw(product.ItemId, PrettyPrint::ToLocalized(fmt::format("ITEM_NAME_{0}", product.ItemId)),
                 product.SpriteName);
}

// An inactive timer hides its label, so this can be called at any time, also after the timer has
// run out.
void ShowTimeLeft(Text& label, std::string_view token, const GameProgress& timer) {
    label.SetActive(timer.IsActive());
    if (timer.IsActive())
        label.SetText(PrettyPrint::ToLocalized(token) + " " +
                      PrettyPrint::ToTimeStr(timer.GetLeftValue(), {.MaxValuesCount = 2}));
}

} // namespace

REGISTER_COMPONENT(TargetingProductWindow);

TargetingProductWindow::TargetingProductWindow() = default;

void TargetingProductWindow::Init() {
    BaseWindow::Init();
    for (TargetingProductUiItem* item : _items) {
        item->Init();
        item->SetCallBack({this, [this](int productId) { OnItemSelected(productId); }});
    }
    for (CharacterSlotUiView* slot : _slots) {
        slot->Init();
        // Added once for the life of the window; Unsubscribe leaves it alone, as it deals with
        // what Subscribe added.
        slot->OnSlotClicked.Add(this, &TargetingProductWindow::OnSlotClick);
    }
    _cancelButton->SetCallback({this, &TargetingProductWindow::OnCancelButtonClick});
    _targetingProductButton->SetCallback({this, [this] { ChangeTab(TabType::TargetingOrder); }});
    _workerSlotsButton->SetCallback({this, [this] { ChangeTab(TabType::WorkerSlots); }});
}

// The parameters are copied because the coroutine pauses for the wallet, and the caller's
// reference may be gone when it resumes.
Task<> TargetingProductWindow::OpenWithWallet(WindowParams params) {
    // Not closed, so that it keeps its turn in the queue while it waits.
    SetState(WindowState::PlayingAnim);
    // Noted before the wait, so that a close already under way can be told from one that begins
    // during it. The first is overruled by this opening, while the second, or a window already
    // closed, cancels it.
    const bool isReopening = IsClosing();
    // The answer must be stored before a tab is drawn, since IsAvailableToSelect reads the stored
    // value and can't wait for the wallet itself.
    _isEnoughHardCurrency = co_await _currencySystem->IsEnoughHardCurrency(_orders->GetTargetChoicePrice());
    if (IsClosed() || (IsClosing() && !isReopening))
        co_return;
    BaseWindow::Open(params);
    Subscribe();

    const bool hasSlots = _flags->Has(GameFlag::WorkerSlotsUnlocked);
    _workerSlotsButtonLock->SetActive(!hasSlots);
    // Without the unlocked flag the workers' tab would be refused by ChangeTab, and no page would
    // be chosen.
    ChangeTab(hasSlots ? TabType::WorkerSlots : TabType::TargetingOrder);
    _scrollRect->SetNormalizedPosition(TopOfList);
}

void TargetingProductWindow::Close() {
    BaseWindow::Close();
    // Done at once rather than in OnClosed, so timers and slot updates don't redraw a window that
    // is on its way out.
    Unsubscribe();
}

// A forced close comes here without passing Close.
void TargetingProductWindow::OnClosed() {
    Unsubscribe();
    // Left until closing has ended, so Close itself doesn't empty the slots.
    for (CharacterSlotUiView* slot : _slots)
        slot->ClearGraphics();
    BaseWindow::OnClosed();
}

void TargetingProductWindow::Subscribe() {
    // Both timers share the same handlers. Their end redraws the whole product page, because the
    // target and the free choice decide the button's price and whether it can be pressed.
    for (GameProgress* timer : {&_orders->GetTargetingTimer(), &_orders->GetFreeSelectTimer()}) {
        timer->UpdatedEvent.Add(this, &TargetingProductWindow::UpdateTimers);
        timer->CompletedEvent.Add(this, &TargetingProductWindow::RedrawProducts);
    }
    _workerSlotsSystem->OnSlotsDataUpdate.Add(this, &TargetingProductWindow::RedrawSlots);
}

void TargetingProductWindow::Unsubscribe() {
    // The second call after a normal close finds None and does nothing. The reset also matters for
    // the next opening: if the window was left on the workers' tab and starts there again,
    // ChangeTab would otherwise take it for the open tab and skip the redraw.
    if (std::exchange(_currentTab, TabType::None) == TabType::None)
        return;
    for (GameProgress* timer : {&_orders->GetTargetingTimer(), &_orders->GetFreeSelectTimer()}) {
        timer->UpdatedEvent.RemoveAll(this);
        timer->CompletedEvent.RemoveAll(this);
    }
    _workerSlotsSystem->OnSlotsDataUpdate.RemoveAll(this);
}

void TargetingProductWindow::UpdateLocalization() {
    for (CharacterSlotUiView* slot : _slots)
        slot->UpdateLocalization();
    BaseWindow::UpdateLocalization();
}

// Slots that have no data yet are passed over. The result is null when none is empty.
BaseButton* TargetingProductWindow::GetTutorialButton(int /*id*/) {
    for (const CharacterSlotUiView* slot : _slots) {
        if (slot->GetData() && slot->GetData()->GetState() == CharacterSlotState::Empty)
            return &slot->GetSlotButton();
    }
    return nullptr;
}

void TargetingProductWindow::ChangeTab(TabType tab) {
    const bool products = tab == TabType::TargetingOrder;
    // The lock is enforced here, not by the button: while the products are shown, the workers'
    // button stays pressable even when locked, and its press ends on this line.
    if (tab == _currentTab || (!products && !_flags->Has(GameFlag::WorkerSlotsUnlocked)))
        return;
    _currentTab = tab;
    _targetOrderContainer->SetActive(products);
    _workerSlotsContainer->SetActive(!products);
    // The tab that is open has its own button switched off, and the other one is switched on.
    _targetingProductButton->SetInteractable(!products);
    _workerSlotsButton->SetInteractable(products);

    if (products) {
        RedrawProducts();
    } else {
        RedrawSlots();
        _workerSlotsScrollRect->SetNormalizedPosition(TopOfList);
    }
}

void TargetingProductWindow::RedrawProducts() {
    const ItemConfig* target = _orders->GetTargetingProductConfig();
    if (target)
        ShowProduct(*_activeItem, *target);
    else
        _activeItem->Redraw(0, PrettyPrint::ToLocalized("TARGETING_ORDER_NOT_SELECTED"), _stubIconName);
    _cancelButton->SetActive(target != nullptr);

    std::vector<ItemData*> built = _itemsFactory->GetItemsData();
    // A room has to be both unlocked and built before its product can be favoured.
    std::erase_if(built, [](const ItemData* item) { return !item->IsUnlocked() || !item->IsBuilt(); });
    // The price doesn't depend on the product, so one label serves the whole list.
    const std::string label =
        _orders->IsTargetChoiceFree()
            ? Dimmed(PrettyPrint::ToLocalized("SELECT"))
            : SpriteTag("hard") + " " + Dimmed(PrettyPrint::ToFormattedString(_orders->GetTargetChoicePrice()));
    // With eight entries and five built rooms the last three are hidden. Products beyond the
    // number of entries are not shown.
    for (size_t index = 0; index < _items.size(); ++index) {
        TargetingProductUiItem& entry = *_items[index];
        entry.SetActive(index < built.size());
        if (index < built.size()) {
            ShowProduct(entry, built[index]->GetConfig());
            entry.RedrawButton(label, IsAvailableToSelect());
        }
    }
    UpdateTimers();
}

void TargetingProductWindow::UpdateTimers() {
    ShowTimeLeft(*_timerText, "TARGETING_ORDER_PROGRESS", _orders->GetTargetingTimer());
    ShowTimeLeft(*_freeSelectTimerText, "TARGET_PRODUCT_FREE_TIMER", _orders->GetFreeSelectTimer());
}

// Only a successful choice changes the page; after a refusal it stays as it was.
Task<> TargetingProductWindow::OnItemSelected(int productId) {
    if (co_await _orders->ChooseTarget(productId))
        RedrawProducts();
}

void TargetingProductWindow::OnCancelButtonClick() {
    _orders->CancelTargetingProduct();
    RedrawProducts();
}

// While a product is favoured the buttons are all off, even when the choice would be free: it has
// to be cancelled or run out first.
bool TargetingProductWindow::IsAvailableToSelect() const {
    return !_orders->GetTargetingProductConfig() && (_orders->IsTargetChoiceFree() || _isEnoughHardCurrency);
}

void TargetingProductWindow::RedrawSlots() {
    const auto slots = _workerSlotsSystem->GetAllSlotsData();
    // Adds up fractions, so bonuses of 0.15 and 0.1 make 0.25 and are shown as +25%. A slot
    // without a character has no id above 0 and adds nothing.
    float bonus = 0;
    for (size_t index = 0; index < _slots.size(); ++index) {
        _slots[index]->SetActive(index < slots.size());
        if (index >= slots.size())
            continue;
        _slots[index]->Redraw(slots[index]);
        const int characterId = slots[index]->GetCharacterId();
        if (const Boost* boost = _boostSystem->GetBoost(BoostSourceType::CharacterCardBoost, characterId);
            boost && characterId > 0)
            bonus += boost->GetBoostValue();
    }
    // A half goes to the even neighbour.
    const int percent = ToInt(std::nearbyint(bonus * 100));
    _overAllSoftBoostText->SetText(
        fmt::format("{0} <sprite name=soft>+{1}%", PrettyPrint::ToLocalized("INCOME"), percent));
}

void TargetingProductWindow::OnSlotClick(CharacterSlotUiView& slot) {
    const CharacterSlotData* data = slot.GetData();
    // Any state but Blocked leads to the choice of a character, so a slot that isn't empty can be
    // pressed too.
    if (data && data->GetState() != CharacterSlotState::Blocked)
        _windowsSystem->OpenWindow<SelectSlotCharacterWindow>(
            {.SlotId = data->GetSlotId(), .Role = CharacterCardType::WorkerGirl});
}

} // namespace tillside
