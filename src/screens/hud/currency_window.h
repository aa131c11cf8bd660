#pragma once

#include "ui/buttons/currency_block.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameFlags;
class ICurrencySystem;
class WindowsSystem;

// Marks the windows that show balances, for which the HUD doesn't step aside.
class ICurrencyWindow : public virtual Object {};

// The bar of balances. It serves whichever blocks its template has, each with a CurrencyCounter on its node.
class CurrencyWindow : public BaseWindow, public ICurrencyWindow {
public:
    WINDOW(BaseWindow, ICurrencyWindow)

    CurrencyWindow();

    void Init() override;
    void Open(const WindowParams& params) override;
    void Close() override;

private:
    void RedrawBlocks();
    void OnCurrencyButtonPressed(const CurrencyBlock& block);

    Inject<WindowsSystem> _windows{this};
    Inject<ICurrencySystem> _currencySystem{this};
    Inject<GameFlags> _flags{this};

    Refs<CurrencyBlock> _currencyBlocks{this, "."};
};

} // namespace tillside
