#pragma once

#include "store/goods/base_store_item_ui.h"

namespace tillside {

class IBadgeFactory;
class ICurrencySystem;
class IStoreBoxStorageSystem;
class WindowsSystem;

// A kind of box, with the number that wait to be opened. The window that it leads to opens or sells them.
// Its button "Info", if it has one, tells what the box can hold.
class BoxStoreItemUI : public BaseStoreItemUI {
public:
    BoxStoreItemUI();

protected:
    void Init() override;
    void Draw() override;
    void OnPressedBuyButton() override;

    // How many can be opened without paying, and what the button says when there are none.
    virtual int CountReadyBoxes() const;
    virtual std::string GetEmptyText() const;

    Inject<IStoreBoxStorageSystem> _storage{this};

private:
    void ShowContents();

    Inject<WindowsSystem> _windows{this};
    Inject<ICurrencySystem> _currencies{this};
    Ref<Node> _badge{this, "Stock"};
    Ref<Text> _count{this, "StockCount"};
    OptionalRef<BaseButton> _boxInfoButton{this, "Info"};
};

// The box that is free whenever its countdown has run out.
class FreeBoxStoreItemWithTimerUI final : public BoxStoreItemUI {
public:
    FreeBoxStoreItemWithTimerUI();

    void Tick(float /*deltaTime*/) override { Draw(); }

private:
    void Init() override;
    void Draw() override;
    int CountReadyBoxes() const override;
    std::string GetEmptyText() const override;

    Inject<IBadgeFactory> _badges{this};
};

} // namespace tillside
