/*
 * Photographs the main game's levels, fresh and fully built, and then one order from packing to
 * payment and tip. Locations walks the levels in order of id and repeats the same steps on each.
 * FirstOrder depends on short, exact waits to catch stages that soon pass.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/game_flags.h"
#include "economy/ports/level_rooms.h"
#include "economy/ports/resource_flights.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "pictures/pictures.h"
#include "support/busiest_level.h"
#include "support/meet_newcomers.h"
#include "ui/windows/windows_system.h"
#include "world/map/camera/game_camera.h"

namespace tillside {
namespace {

void BuildEverything(GameDriver& game) {
    BuildEveryRoom(game.Get<Container>());
    auto& profits = game.Get<IProfitUpgradesSystem>();
    for (const ProfitUpgradesConfig* upgrade : profits.GetUpgrades()) {
        // Item boosts are left out; the other upgrades are used one after another, and any windows
        // open by then are closed below.
        if (upgrade->Type != UpgradesConfigType::ItemBoost)
            profits.UseUpgrade(*upgrade);
    }
    game.Get<WindowsSystem>().CloseAllWindows();
}

} // namespace

TEST_F(Pictures, Locations) {
    Start();
    // The busiest level's id serves as the last level to visit, so an id of 5 would give levels 1
    // to 5.
    const int count = BusiestLevelId(game.Get<Container>());
    for (int level = 1; level <= count; ++level) {
        const std::string name = "Level" + std::to_string(level);
        // Start already lands on level 1, so the journey is needed from level 2 on.
        if (level > 1)
            game.GoToLevel(level);
        MeetNewcomers(game);
        game.RunFor(6);
        game.Screenshot(name + "_start");

        BuildEverything(game);
        game.RunFor(9);
        game.Screenshot(name + "_built");
        game.Get<GameCamera>().SetCameraSize(14);
        for (const auto& [end, step] : {std::pair{"_far_top", 100.0f}, std::pair{"_far_bottom", -100.0f}}) {
            auto& camera = game.Get<GameCamera>();
            // The step of 100 is meant to overshoot: GetBounded pulls the camera back to the
            // level's edge, first the top and then, from there, the bottom.
            camera.GetNode().SetPosition(camera.GetBounded(camera.GetNode().GetPosition() + Vec3(0, step)));
            game.RunFor(1);
            game.Screenshot(name + end);
        }
    }
}

TEST_F(Pictures, FirstOrder) {
    Start();
    auto& items = game.Get<IItemsFactory>();
    ItemData& lemonade = *items.GetItemsData().front();
    lemonade.Unlock();
    items.Upgrade(lemonade);
    game.RunFor(6);
    game.Screenshot("Order_packed");

    game.Tap("Lemonade/Station1/Unpack");
    // Short enough to catch the order just unpacked, before it is carried off.
    game.RunFor(0.3f);
    game.Screenshot("Order_unpacked");
    game.WaitFor("ItemResourceView");
    game.Screenshot("Order_carried");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("WorldTextView"); }));
    game.RunFor(0.25f);
    game.Screenshot("Order_paid");

    // Set after the payment's picture, so the tips join in for the last one; the tip comes in its
    // own time, hence the long limit.
    game.Get<GameFlags>().Set(GameFlag::CashTipsTutorialFinished);
    game.WaitFor("CashTipView", 600);
    game.Get<IResourceBubbles>().SpawnResourceBubble(GameParamType::Hard, 6,
                                                     {.Position = {300, 400}, .RandomOffset = 20});
    game.Get<GameCamera>().SetCameraSize(7);
    game.RunFor(0.7f);
    game.Screenshot("Order_tipped");
}

} // namespace tillside
