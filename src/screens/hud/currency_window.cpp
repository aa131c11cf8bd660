/*
 * Ties each currency block of the bar to its balance, its unlock flag and the store. Init sets the
 * buttons up and listens for flags, while Open and Close attach the counters to the currencies and
 * detach them, so a closed bar doesn't react to balances.
 */
#include "screens/hud/currency_window.h"

#include "core/state/game_flags.h"
#include "economy/currency/currency_system.h"
#include "screens/hud/currency_counter.h"
#include "screens/ports/store_tabs.h"
#include "ui/windows/windows_system.h"

namespace tillside {

REGISTER_COMPONENT(CurrencyWindow);

namespace {

std::optional<GameFlag> UnlockFlagOf(GameParamType currency) {
    switch (currency) {
    case GameParamType::Hard: return GameFlag::HardCurrencyUnlocked;
    case GameParamType::Tokens: return GameFlag::TokensCurrencyUnlocked;
    case GameParamType::Tickets: return GameFlag::TicketsCurrencyUnlocked;
    // A currency without a flag is never shown or hidden by RedrawBlocks and stays as the template
    // has it.
    default: return std::nullopt;
    }
}

CurrencyCounter& CounterOf(const CurrencyBlock& block) {
    return *Handle<CurrencyCounter>(block.GetNode().Get<CurrencyCounter>());
}

} // namespace

CurrencyWindow::CurrencyWindow() = default;

void CurrencyWindow::Init() {
    for (CurrencyBlock* block : _currencyBlocks) {
        if (BaseButton* button = block->GetButton())
            button->SetCallback({this, [this, block] { OnCurrencyButtonPressed(*block); }});
    }
    // The flag itself is ignored and the whole bar redrawn, since one flag can concern many
    // blocks: StoreOpened switches the button of each.
    _flags->OnFlagSet.Add({this, [this](GameFlag) { RedrawBlocks(); }});
    RedrawBlocks();
    BaseWindow::Init();
}

void CurrencyWindow::Open(const WindowParams& params) {
    for (CurrencyBlock* block : _currencyBlocks)
        CounterOf(*block).Follow(_currencySystem->GetCurrency(block->GetCurrencyType()));
    BaseWindow::Open(params);
}

void CurrencyWindow::Close() {
    for (CurrencyBlock* block : _currencyBlocks)
        CounterOf(*block).Follow(nullptr);
    BaseWindow::Close();
}

void CurrencyWindow::RedrawBlocks() {
    for (CurrencyBlock* block : _currencyBlocks) {
        if (const std::optional<GameFlag> flag = UnlockFlagOf(block->GetCurrencyType()))
            block->SetActive(_flags->Has(*flag));
        // Apart from the block's own flag: an unlocked balance can be visible while its button
        // still waits for the store.
        if (BaseButton* button = block->GetButton())
            button->SetActive(_flags->Has(GameFlag::StoreOpened));
    }
}

void CurrencyWindow::OnCurrencyButtonPressed(const CurrencyBlock& block) {
    IStoreWindow* store = _windows->OpenWindow<IStoreWindow>();
    // A block without a store group still opens the store, just without moving to a group.
    if (store && block.GetStoreGroup() != GameParamType::None)
        store->FocusOnGroup(block.GetStoreGroup());
}

} // namespace tillside
