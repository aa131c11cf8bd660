#pragma once

#include "engine/container/inject.h"
#include "engine/text/text.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class GameFlags;
class IInAppSystem;
class InApp;
class WindowsSystem;

// A button in a store window that shows the price of one in-app. Its window sets it up and redraws it.
class BaseOfferButton : public UiView {
public:
    BaseOfferButton();

    void Init() override;
    virtual void Redraw();

    FIELDS(UiView, _id, _closeWindows)

protected:
    virtual void OnPressedBuy();

    Inject<WindowsSystem> _windows{this};

private:
    Inject<IInAppSystem> _inApps{this};
    Ref<BaseButton> _buyButton{this, "Buy"};
    Ref<Text> _price{this, "Price"};
    int _id = -1;
    bool _closeWindows = false;
    const InApp* _inApp = nullptr;
};

// Leads to the offer of a longer offline time. It starts hidden, and goes for good once that is bought.
class OfflineLimitButton final : public BaseOfferButton {
public:
    OfflineLimitButton();

    void Init() override;
    void Redraw() override;

private:
    void OnPressedBuy() override;

    Inject<GameFlags> _flags{this};
};

} // namespace tillside
