/*
 * Adds shorthand to a running game for reading and setting balances, opening windows and testing
 * buttons.
 */
#pragma once

#include "core/state/game_param.h"
#include "economy/currency/currency_system.h"
#include "support/play.h"
#include "ui/buttons/base_button.h"

namespace tillside {

// A running game whose wallet the test fills.
class UpgradePlay : public Play {
protected:
    ICurrencySystem& Currencies() { return game.Get<ICurrencySystem>(); }
    double Balance(GameParamType type) { return Currencies().GetCurrencyValue(type); }
    // Replaces the amount instead of adding to it, so whatever was earned before does not matter
    // to the test.
    void SetBalance(GameParamType type, double value) { Currencies().GetCurrency(type)->SetValue(value); }

    void TapToOpen(std::string_view button, std::string_view window) {
        game.Tap(button);
        game.WaitFor(window);
    }
    bool IsLive(std::string_view button) { return game.Find<BaseButton>(button).IsInteractable(); }
};

} // namespace tillside
