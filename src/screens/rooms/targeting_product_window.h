/*
 * Declares the management window and the state its two tabs share. Open starts a coroutine and
 * returns before the window is necessarily shown. Callbacks of the widgets are set in Init and
 * last, while the subscriptions to timers and slots are made anew for each opening. The methods
 * fall into a group for products and one for workers, and ChangeTab decides which page is drawn.
 */
#pragma once

#include "engine/base/task.h"
#include "engine/canvas/scroll_view.h"
#include "screens/rooms/targeting_product_ui_item.h"
#include "screens/slots/character_slot_ui_view.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameFlags;
class IBoostSystem;
class ICurrencySystem;
class IItemsFactory;
class IProductOrderSystem;
class IWorkerSlotsSystem;
class WindowsSystem;

// The management window: one tab chooses the product that visitors favour, the other shows who works here.
class TargetingProductWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    TargetingProductWindow();

    void Init() override;
    // It shows once the wallet has said whether a choice can be paid for.
    void Open(const WindowParams& params) override { OpenWithWallet(params); }
    void Close() override;
    void UpdateLocalization() override;

    // That of the first empty slot.
    BaseButton* GetTutorialButton(int id) override;

    // The icon's name has no default in this class; it has to come in through this list.
    FIELDS(BaseWindow, _stubIconName)

private:
    // None stands for a window that is not subscribed and shows no tab. ChangeTab is given one of
    // the other two.
    enum class TabType { None, TargetingOrder, WorkerSlots };

    Task<> OpenWithWallet(WindowParams params);
    void OnClosed() override;
    void Subscribe();
    // Called from both Close and OnClosed, so it has to bear being called twice.
    void Unsubscribe();
    void ChangeTab(TabType tab);

    // The products.
    void RedrawProducts();
    void UpdateTimers();
    Task<> OnItemSelected(int productId);
    void OnCancelButtonClick();
    // Combines the orders' present state with the wallet's answer from the last opening.
    bool IsAvailableToSelect() const;

    // The workers.
    void RedrawSlots();
    void OnSlotClick(CharacterSlotUiView& slot);

    Inject<IProductOrderSystem> _orders{this};
    Inject<IItemsFactory> _itemsFactory{this};
    Inject<ICurrencySystem> _currencySystem{this};
    Inject<IWorkerSlotsSystem> _workerSlotsSystem{this};
    Inject<WindowsSystem> _windowsSystem{this};
    Inject<GameFlags> _flags{this};
    Inject<IBoostSystem> _boostSystem{this};

    Ref<BaseButton> _targetingProductButton{this, "ProductsTab"};
    Ref<Node> _targetOrderContainer{this, "ProductsPage"};
    Ref<TargetingProductUiItem> _activeItem{this, "Current"};
    Ref<Text> _timerText{this, "Timer"};
    Ref<BaseButton> _cancelButton{this, "Cancel"};
    Ref<Text> _freeSelectTimerText{this, "FreeTimer"};
    // The scroll view and its entries are bound by the same name, and so are the two for the slots
    // below; a rename has to change both of a pair.
    Ref<ScrollView> _scrollRect{this, "Products"};
    Refs<TargetingProductUiItem> _items{this, "Products"};

    Ref<BaseButton> _workerSlotsButton{this, "WorkersTab"};
    Ref<Node> _workerSlotsButtonLock{this, "WorkersLock"};
    Ref<Node> _workerSlotsContainer{this, "WorkersPage"};
    Ref<Text> _overAllSoftBoostText{this, "Bonus"};
    Ref<ScrollView> _workerSlotsScrollRect{this, "Slots"};
    Refs<CharacterSlotUiView> _slots{this, "Slots"};

    // Shown while no product is chosen.
    std::string _stubIconName;
    TabType _currentTab = TabType::None;
    // Asked once per opening and not refreshed while the window is shown.
    bool _isEnoughHardCurrency = false;
};

} // namespace tillside
