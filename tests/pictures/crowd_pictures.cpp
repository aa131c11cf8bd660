/*
 * Pictures the level in motion: a fully opened second level filled with people, and a car in the
 * street.
 */
#include "economy/ports/level_rooms.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "pictures/pictures.h"
#include "ui/windows/windows_system.h"
#include "world/items/item_view.h"
#include "world/items/item_views.h"
#include "world/map/traffic/vehicle_factory.h"
#include "world/map/traffic/vehicle_view.h"

namespace tillside {
namespace {

TEST_F(Pictures, Crowd) {
    Start();
    game.GoToLevel(2);
    auto& items = game.Get<IItemsFactory>();
    for (ItemView* room : game.Get<IItemViews>().GetItemViews()) {
        room->GetItemData()->Unlock();
        items.Upgrade(*room->GetItemData());
        room->ForceUnlock();
    }
    auto& upgrades = game.Get<IProfitUpgradesSystem>();
    for (const ProfitUpgradesConfig* upgrade : upgrades.GetUpgrades())
        upgrades.UseUpgrade(*upgrade);
    game.RunFor(2);
    // Windows that the unlocks and upgrades may have opened would cover the level.
    game.Get<WindowsSystem>().CloseAllWindows();

    game.RunFor(20);
    // Close enough together to follow everybody from one to the next.
    for (int frame = 1; frame <= 8; ++frame) {
        // Eight pictures at 0.4 seconds apart cover 3.2 seconds.
        game.RunFor(0.4f);
        game.Screenshot("Crowd" + std::to_string(frame));
    }
}

TEST_F(Pictures, Street) {
    Start();
    game.Pinch(-5000);
    const auto& cars = game.Get<VehicleFactory>().GetVehicles();
    // The list is held by reference, so it shows cars as they appear; it must be tested for
    // emptiness before front(). The picture waits until the first car is within 0.2 of X zero, for
    // at most 20 seconds.
    ASSERT_TRUE(game.RunUntil([&] { return !cars.empty() && std::abs(cars.front()->GetPosition().X) < 0.2f; }, 20));
    game.Screenshot("Street");
}

} // namespace
} // namespace tillside
