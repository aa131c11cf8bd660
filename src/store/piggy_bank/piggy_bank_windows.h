#pragma once

#include "engine/base/task.h"
#include "store/purchases/in_app_system.h"
#include "ui/buttons/waiting_base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class IResourceBubbles;
class PiggyBankSystem;
class Slider;
class Text;
class WindowsSystem;

// Shows the piggy bank's gems and the time until it empties, and sells the gems while the bank is full. It pays what
// it showed when the buy button was pressed, in the callback of that purchase, also if it has closed since.
class PiggyBankWindow final : public BaseWindow, public IInAppAvailableListener {
public:
    WINDOW(BaseWindow)
    PiggyBankWindow();

    void Init() override;
    void UpdateLocalization() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void OnInAppAvailable() override { RedrawBuyButton(); }
    // What it sells; null when the level doesn't offer it.
    const InApp* GetInApp() const { return _inApp; }

    FIELDS(BaseWindow, _inAppId)

private:
    void ClickBuy();
    void OpenInfoWindow();
    void Grant(InApp& bought);
    Task<> PayOut(int amount);

    void RedrawBuyButton();
    void RepaintCountHard();
    // Each tick of the countdown, which may also have emptied the bank.
    void RepaintProgress();

    Inject<IInAppSystem> _inApps{this};
    Inject<PiggyBankSystem> _bank{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<WindowsSystem> _windows{this};
    Ref<Text> _label{this, "Title"};
    Ref<Text> _description{this, "Description"};
    Ref<Text> _count{this, "Count"};
    Ref<Text> _time{this, "Time"};
    Ref<Text> _cap{this, "Cap"};
    Ref<Slider> _fill{this, "Bank"};
    Ref<WaitingBaseButton> _buy{this, "Buy"};
    Ref<BaseButton> _info{this, "Info"};

    int _inAppId = -1;
    InApp* _inApp = nullptr;
    std::string _timePrefix;
    // What the window shows, and what a press of the buy button pays.
    int _shownCount = -1;
    int _pressedCount = 0;
};

// Lists the deeds that fill the piggy bank, and what each drops in.
class PiggyBankInfoWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    void Open(const WindowParams& params) override;

private:
    Inject<PiggyBankSystem> _bank{this};
    Ref<Text> _lines{this, "Lines"};
};

} // namespace tillside
