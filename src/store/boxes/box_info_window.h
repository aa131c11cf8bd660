#pragma once

#include "engine/base/task.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class BoxPurchaseSystem;
class InApp;
class TextMessageFactory;
class WindowsSystem;
struct BoxConfig;
struct LevelTables;

// Opens one box or several: the free one, those in stock, or else bought ones.
class BoxInfoWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    BoxInfoWindow();

    void Init() override;
    void UpdateLocalization() override;
    // Refuses a kind of box without a row, and the free kind while there is none to open.
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;
    BaseButton* GetTutorialButton(int) override { return _buyButton; }

private:
    void RedrawBoxInfo();
    void RedrawButtons();
    void RedrawButton(BaseButton& button, int count);
    void SetStoreSwipes(bool enabled);

    void OpenBox() { Purchase(_inApp, 1); }
    void OpenBoxX10() { Purchase(_inApp, GetBatchSize()); }
    // These take the offer, as the window may show another one by the time the server answers.
    Task<> Purchase(InApp* offer, int count);

    const BoxConfig* FindBoxConfig(const InApp& offer) const;
    // The boxes that can be opened without paying.
    int CountOwnBoxes(const InApp& offer) const;
    int GetBatchSize() const;

    Inject<LevelTables> _tables{this};
    Inject<BoxPurchaseSystem> _boxes{this};
    Inject<TextMessageFactory> _messages{this};
    Inject<WindowsSystem> _windows{this};

    Ref<Text> _title{this, "Title"};
    Ref<Text> _boxCountHeader{this, "StockCaption"};
    Ref<Text> _boxCount{this, "Stock"};
    Ref<Image> _icon{this, "BoxPicture"};
    Ref<BaseButton> _buyButton{this, "Buy"};
    Ref<BaseButton> _buyMaxButton{this, "BuyMax"};

    Handle<InApp> _inApp;
    int _boxAmount = 0;
    bool _purchasing = false;
};

} // namespace tillside
