#include "economy/ports/level_rooms.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "pictures/pictures.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class TargetingProductWindow;

TEST_F(Pictures, Management) {
    Start();
    game.GoToLevel(2);
    auto& items = game.Get<IItemsFactory>();
    for (ItemData* item : items.GetItemsData()) {
        item->Unlock();
        items.Upgrade(*item);
    }
    auto& profits = game.Get<IProfitUpgradesSystem>();
    profits.UseUpgrade(*profits.GetUpgrades().at(1));
    game.RunFor(1);
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(1);

    game.Get<WindowsSystem>().OpenWindow<TargetingProductWindow>();
    game.WaitFor("TargetingProductWindow");
    game.Screenshot("TargetingProductWindow_team");
    game.Tap("TargetingProductWindow/ProductsTab");
    game.Step();
    game.Screenshot("TargetingProductWindow");
    game.Tap("TargetingProductWindow/Product2/Select");
    game.RunFor(2);
    game.Screenshot("TargetingProductWindow_chosen");
}

} // namespace tillside
