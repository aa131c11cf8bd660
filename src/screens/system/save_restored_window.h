#pragma once

#include "online/saves/store_copy.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

// Tells the player that the save on this device was damaged, and which moment the game went back to.
class SaveRestoredWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    void Init() override;
    void Open(const WindowParams& params) override;
    void UpdateLocalization() override;

private:
    std::string DescribeMoment() const;

    StoreCopyRecord _copy;
    Ref<Text> _message{this, "Message"};
    Ref<BaseButton> _ok{this, "Ok"};
};

} // namespace tillside
