#pragma once

#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameCamera;
class GameFlags;
class ICurrencySystem;
class ItemData;
class ItemPurchaseSystem;

// A small window that points at a room, with one button that spends soft currency on it.
class ItemPopup : public BaseWindow {
public:
    WINDOW(BaseWindow)

    ItemPopup();

    void Init() override;
    void Open(const WindowParams& params) override;
    void Close() override;

    BaseButton& GetActionButton() const { return *_actionButton; }
    BaseButton* GetTutorialButton(int) override { return _actionButton; }
    // A tap beside it closes it, and so does Escape.
    BaseButton* GetEscapeButton() const override { return _missClickCloseButton; }

    FIELDS(BaseWindow, _actionButton, _lift, _arrowHeight)

protected:
    // Without a target it stands in the middle of the screen.
    void ShowOnTarget(ItemData& item, const Node* target);
    void RedrawAvailability();

    // These are called only while it has a room. Buy shows what the purchase changed, if it could be made.
    virtual void Fill(ItemData& item) = 0;
    virtual bool CanBuy(const ItemData& item) const = 0;
    virtual void Buy(ItemData& item) = 0;

    Inject<ICurrencySystem> _currencies{this};
    Inject<ItemPurchaseSystem> _purchases{this};
    Inject<GameFlags> _flags{this};
    Handle<ItemData> _currentItem;

private:
    void PointAt(const Node& target);
    void OnActionPressed();
    void LetGo(BaseWindow&);

    Inject<GameCamera> _camera{this};
    Ref<Node> _popup{this, "Window"};
    Ref<Node> _arrow{this, "Arrow"};
    Ref<BaseButton> _missClickCloseButton{this, "Outside"};
    Handle<BaseButton> _actionButton;
    // The gap above the target, as a share of the popup's height.
    float _lift = 0;
    float _arrowHeight = 0;
};

} // namespace tillside
