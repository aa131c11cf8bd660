#pragma once

#include "screens/widgets/image_with_preloader_view.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

struct InAppsConfig;

// Asks the player to confirm a payment, and gives its answer once: any way out but the buy button is a cancel.
class ConfirmPurchaseWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    void Init() override;

    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void ForceClose() override;

private:
    void OnOpened() override;
    void OnClosed() override;

    void Redraw(const InAppsConfig& offer);
    void OnConfirm();
    void OnCancel();
    void Answer(bool confirmed);

    Ref<Text> _itemName{this, "ItemName"};
    Ref<Text> _itemPrice{this, "ItemPrice"};
    Ref<ImageWithPreloaderView> _itemImage{this, "ItemImage"};
    Ref<BaseButton> _cancelButton{this, "Cancel"};
    Ref<BaseButton> _confirmButton{this, "Confirm"};

    // Empty once it has been called.
    Callback<bool> _onAnswer;
    // Only when it stands still, so that a double tap on the store's card buys nothing.
    bool _takesPresses = false;
};

} // namespace tillside
