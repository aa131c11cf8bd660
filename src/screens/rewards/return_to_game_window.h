#pragma once

#include "engine/base/task.h"
#include "engine/canvas/slider.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class ICalculationSystem;
class ICurrencySystem;
class ILevelOfflineSystem;
class IMath;
class IResourceBubbles;
class ISaveSystem;
class TextMessageFactory;

// Offers what the level earned while the player was away, and to double it. However it closes, it pays, and once.
class ReturnToGameWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    ReturnToGameWindow();

    void Init() override;
    void UpdateLocalization() override;
    // Agreeing makes the offer. One that is still unpaid is added to.
    bool CanOpen(const WindowParams& params) override;
    // It appears once the server has said whether doubling is affordable.
    void Open(const WindowParams& params) override;
    void Close() override;

    FIELDS(BaseWindow, _softIconSpriteName)

protected:
    void OnClosed() override;

private:
    // A param of the level, so that an offer which is open when the game ends is made again.
    GameParam& Unpaid();
    bool MayOffer();
    bool WasAwayLongEnough() const;
    double GetMaxOfflineTime() const;
    double CalculateIncome() const;
    int GetHardPrice() const;

    void Redraw();
    Task<> ShowAfterHardCheck(WindowParams params);
    bool IsGoneOrGoing() const { return IsClosed() || IsClosing(); }

    Task<> BuyDoubling();
    void Pay();

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameFlags> _flags{this};
    Inject<GameParamFactory> _gameParams{this};
    Inject<ILevelOfflineSystem> _offlineSystem{this};
    Inject<ISaveSystem> _saveSystem{this};
    Inject<ICurrencySystem> _currencySystem{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<IMath> _math{this};
    Inject<ICalculationSystem> _calculation{this};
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
