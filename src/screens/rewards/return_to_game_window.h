#pragma once

#include "engine/base/task.h"
#include "engine/canvas/slider.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class ICurrencySystem;
class IResourceBubbles;
class OfflineIncomeSystem;
class TextMessageFactory;

// Offers what the level earned while the player was away, and to double it. However it closes, it pays, and once.
class ReturnToGameWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    ReturnToGameWindow();

    void Init() override;
    void UpdateLocalization() override;
    // Agreeing makes the offer, or adds to one that is still unpaid.
    bool CanOpen(const WindowParams& params) override;
    // It appears once the server has said whether doubling is affordable.
    void Open(const WindowParams& params) override;
    void Close() override;

    FIELDS(BaseWindow, _softIconSpriteName)

protected:
    void OnClosed() override;

private:
    void Redraw();
    Task<> ShowAfterHardCheck(WindowParams params);
    bool IsGoneOrGoing() const { return IsClosed() || IsClosing(); }

    Task<> BuyDoubling();
    void ShowPayment(double amount);

    Inject<OfflineIncomeSystem> _offers{this};
    Inject<ICurrencySystem> _currencySystem{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<TextMessageFactory> _messageFactory{this};

    Ref<Text> _incomeText{this, "Income"};
    Ref<Slider> _slider{this, "Away"};
    Ref<Text> _sliderText{this, "Away/Value"};
    Ref<Text> _maxIdleTimeText{this, "LimitCaption"};
    Ref<Text> _maxTimeText{this, "Limit"};
    Ref<BaseButton> _hardButton{this, "Double"};
    Ref<BaseButton> _continueButton{this, "Continue"};
    std::string _softIconSpriteName = "soft";
};

} // namespace tillside
