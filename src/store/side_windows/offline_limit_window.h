/*
 * Declares the window that sells the extra offline day, tying the purchase in IInAppSystem to the
 * grant in StoreGoodsSystem.
 */
#pragma once

#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class IInAppSystem;
class InApp;
class StoreGoodsSystem;

// Offers one more day of offline income, for good.
class OfflineLimitWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)
    OfflineLimitWindow();

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;

    FIELDS(BaseWindow, _id)

private:
    void OnPressedBuy();
    void Grant();

    Inject<IInAppSystem> _inApps{this};
    Inject<StoreGoodsSystem> _goods{this};
    Ref<BaseButton> _button{this, "Buy"};
    int _id = -1;
    // Looked up from _id in Init and not owned. While it is null the window can't be opened.
    InApp* _inApp = nullptr;
};

} // namespace tillside
