#pragma once

#include "core/balance/game_balance_configs.h"
#include "core/state/game_param.h"
#include "economy/currency/currency_system.h"
#include "support/play.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"

namespace tillside {

// A running game whose wallet the test fills, and whose windows it taps through.
class ScreenPlay : public Play {
protected:
    ICurrencySystem& Currencies() { return game.Get<ICurrencySystem>(); }
    WindowsSystem& Windows() { return game.Get<WindowsSystem>(); }
    const BalanceConfig& Tables() { return game.Get<GameBalanceConfigs>().DefaultBalance(); }

    // Only GiveHard goes through the server.
    double Balance(GameParamType currency) { return Currencies().GetCurrencyValue(currency); }
    void SetBalance(GameParamType currency, double value) { Currencies().GetCurrency(currency)->SetValue(value); }
    void GiveHard(double amount) {
        Currencies().AddHardCurrencyValue(amount, GetRewardPlace::Cheats);
        game.RunFor(0.2f);
    }

    void TapToOpen(std::string_view button, std::string_view window) {
        game.Tap(button);
        game.WaitFor(window);
    }
    void Dismiss(std::string_view window, std::string_view button = "Close") {
        game.Tap(std::string(window) + "/" + std::string(button));
        game.WaitUntilGone(window);
    }
    // The second tap lands on whatever is there by then.
    void DoubleTap(std::string_view path) {
        const Vec2 pixel = game.PixelOf(game.Find(path));
        game.Tap(path);
        game.Tap(pixel);
    }
    bool IsLive(std::string_view button) { return game.Find<BaseButton>(button).IsInteractable(); }
    // Whether its face wears the colour of a price that can be paid.
    bool LooksAffordable(std::string_view button) {
        const auto& found = game.Find<BaseButton>(button);
        return game.Find<Image>(std::string(button) + "/Front").GetColor() == found.GetInteractableColorFront();
    }
};

} // namespace tillside
