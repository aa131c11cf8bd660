#pragma once

#include "engine/base/task.h"
#include "engine/text/text.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class ICurrencySystem;
class ISaveSystem;
class TextMessageFactory;

// Sells what an upgrade lacks for hard currency. It is opened with the names of two resources, their missing amounts
// and the price; whoever listens hands the resources out.
class BuyResourcesWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)
    BuyResourcesWindow();

    // True once it is paid; false when the player can't afford it, and whenever the window closes.
    Event<bool> OnBuyResources;

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;

private:
    Task<> OnPressedBuy();

    Inject<ICurrencySystem> _currencies{this};
    Inject<TextMessageFactory> _messages{this};
    Inject<ISaveSystem> _saves{this};
    Ref<Text> _missing{this, "Missing"};
    Ref<BaseButton> _buyButton{this, "Buy"};
    int _hardPrice = 0;
};

} // namespace tillside
