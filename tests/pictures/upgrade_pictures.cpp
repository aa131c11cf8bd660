#include "economy/currency/currency_system.h"
#include "pictures/pictures.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class ProfitUpgradesWindow;
class SecondaryUpgradesWindow;

namespace {

TEST_F(Pictures, ProfitUpgrades) {
    Start();
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, 120, GetRewardPlace::Cheats);
    game.Get<WindowsSystem>().OpenWindow<ProfitUpgradesWindow>();
    game.WaitFor("ProfitUpgradesWindow");
    game.Screenshot("ProfitUpgradesWindow");
}

TEST_F(Pictures, SecondaryUpgrades) {
    Start();
    game.Get<ICurrencySystem>().AddHardCurrencyValue(100, GetRewardPlace::Cheats);
    game.Get<WindowsSystem>().OpenWindow<SecondaryUpgradesWindow>();
    game.WaitFor("SecondaryUpgradesWindow");
    game.Tap("SecondaryUpgradesWindow/MaxOfflineTime/Open");
    game.WaitFor("SecondaryUpgradesInfoWindow");
    game.Tap("SecondaryUpgradesInfoWindow/Buy");
    game.RunFor(1);
    game.Screenshot("SecondaryUpgradesInfoWindow");
    game.Tap("SecondaryUpgradesInfoWindow/Close");
    game.WaitUntilGone("SecondaryUpgradesInfoWindow");
    game.Screenshot("SecondaryUpgradesWindow");
}

} // namespace
} // namespace tillside
