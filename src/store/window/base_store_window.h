#pragma once

#include "ui/windows/base_window.h"

namespace tillside {

class BaseOfferButton;
class GameFlags;
class IInAppSystem;

// A window of store cards and offer buttons. It opens only once the store has been unlocked.
class BaseStoreWindow : public BaseWindow {
public:
    WINDOW(BaseWindow)
    BaseStoreWindow();

    // Gives every card that has an id its in-app.
    void Init() override;
    void UpdateLocalization() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;

protected:
    Inject<IInAppSystem> _inApps{this};
    Inject<GameFlags> _flags{this};

private:
    std::vector<Handle<BaseOfferButton>> _offerButtons;
};

} // namespace tillside
