/*
 * Brings the inventory and box windows into chosen states and saves a picture of each under a
 * fixed name. Each tap is followed by a wait, because the next path can be tapped only once its
 * window is there, and because the moment of a picture within an animation is set by the time run
 * before it.
 */
#include "economy/boxes/store_box_storage_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/inventory/inventory_system.h"
#include "economy/ports/reward_windows.h"
#include "economy/rewards/reward_system.h"
#include "pictures/pictures.h"
#include "support/avatar_films.h"
#include "support/window_demos.h"
#include "ui/windows/windows_system.h"

namespace tillside {

// A declaration is enough, since the type serves only as a template argument here.
class BoxOpeningWindow;

TEST_F(Pictures, Equipment) {
    Start();
    auto& inventory = game.Get<IInventorySystem>();
    // Several rows occur more than once, row 1 five times, so the inventory holds duplicates.
    for (const int row : {3, 6, 12, 15, 1, 1, 1, 2, 2, 3, 4, 1, 1, 2, 17, 9})
        inventory.AddItem(row);
    for (const int worn : {1, 2, 3, 4, 15})
        inventory.TryEquipItem(inventory.GetItemData(worn));
    const auto tap = [this](std::string_view path) {
        game.Tap(path);
        game.RunFor(0.8f);
    };

    tap("MainWindow/Outfit");
    game.Screenshot("InventoryWindow");
    tap("InventoryWindow/Items/2_0");
    game.Screenshot("ItemInfoWindow");
    tap("ItemInfoWindow/Upgrade");
    tap("Candidates/0_0");
    tap("Candidates/1_0");
    tap("Candidates/2_0");
    game.Screenshot("InvItemUpgradeWindow");
    tap("InvItemUpgradeWindow/Close");
    tap("Categories/Body");
    game.Screenshot("InventoryWindowEmpty");
}

TEST_F(Pictures, BoxPurchase) {
    Start();
    game.Tap("MainWindow/Store");
    game.WaitFor("StoreWindow");
    game.Tap("StoreWindow/Navigation/Boxes");
    game.RunFor(1);
    game.Tap("StoreWindow/Box3/Buy");
    game.WaitFor("BoxInfoWindow");
    game.Screenshot("BoxInfoWindow");

    // The stock changes only after BoxInfoWindow has been pictured, so that picture shows it as it
    // was before.
    game.Get<IStoreBoxStorageSystem>().Change(GameParamType::Box3, 10);
    game.Tap("BoxInfoWindow/BuyMax");
    game.WaitFor("BoxOpeningWindow");
    game.Screenshot("BoxOpeningWindowClosed");
    game.Tap("BoxOpeningWindow/Tap");
    game.RunFor(1.3f);
    game.Screenshot("BoxOpeningWindowBurst");
    // The skip button is not there from the start, so it is awaited before the tap.
    game.WaitFor("BoxOpeningWindow/Skip");
    game.Tap("BoxOpeningWindow/Skip");
    game.RunFor(1.5f);
    game.Screenshot("BoxOpeningWindowRewards");
}

TEST_F(Pictures, BoxPreciousCard) {
    Start();
    // Served before the window opens, for the same character 9 whose cards are in the rewards.
    ServeAvatarFilm(world, "Character_9_avatar");
    const std::vector<Reward> rewards{{.Type = GameParamType::CharacterCards, .Id = 9, .Amount = 2},
                                      {.Type = GameParamType::InventoryItem, .Id = 16, .Amount = 1}};
    for (const Reward& reward : rewards)
        game.Get<IRewardSystem>().ClaimReward(reward, GetRewardPlace::None);
    game.Get<WindowsSystem>().OpenWindow<BoxOpeningWindow>({.Rewards = rewards});
    game.WaitFor("BoxOpeningWindow");
    game.Tap("BoxOpeningWindow/Tap");
    game.RunFor(3.2f);
    game.Screenshot("BoxOpeningWindowCard");
    // The 3.2 seconds above stop at the card; six more carry on to the list of rewards.
    game.RunFor(6);
    game.Screenshot("BoxOpeningWindowFewRewards");
}

TEST_F(Pictures, BoxNewCharacter) {
    Start();
    OpenDemo("BoxCharacterPresentWindow", game, world);
    game.RunFor(1.5f);
    game.Screenshot("BoxCharacterPresentWindow");
}

} // namespace tillside
