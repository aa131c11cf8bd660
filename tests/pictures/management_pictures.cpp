/*
 * Photographs the window that manages products and workers on level 2. The products are unlocked
 * and upgraded and a worker with a moving avatar is placed first, so both of the window's tabs
 * have something to show.
 */
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/ports/character_slots.h"
#include "economy/ports/level_rooms.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "pictures/pictures.h"
#include "screens/widgets/animated_avatar_view.h"
#include "screens/widgets/video_player_ui_view.h"
#include "support/avatar_films.h"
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
    // Uses the second upgrade on the list; at() throws if there are fewer than two.
    profits.UseUpgrade(*profits.GetUpgrades().at(1));
    game.RunFor(1);
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(1);

    // A worker whose avatar moves, on the first tile.
    ServeAvatarFilm(world, "Character_7_avatar");
    // The order matters: the card is owned and a slot unblocked before the worker is put in the
    // first empty one.
    game.Get<ICharacterCardSystem>().AddCards(7, 1, GetRewardPlace::Cheats);
    auto& slots = game.Get<IWorkerSlotsSystem>();
    slots.UnblockSlot();
    slots.TrySetWorker(*game.Get<ICharacterCardFactory>().GetById(7), FirstEmptySlot);

    game.Get<WindowsSystem>().OpenWindow<TargetingProductWindow>();
    game.WaitFor("TargetingProductWindow");
    const auto* avatar = game.Find("TargetingProductWindow").FindBelow<AnimatedAvatarView>(Search::ActiveOnly);
    ASSERT_NE(avatar, nullptr);
    // The film needs frames to be drawn to get going, so this wait draws as it runs, and the
    // picture shows the film and not a still.
    ASSERT_TRUE(RunDrawingUntil(game, [&] { return avatar->GetVideoView().GetPlayer().IsPlaying(); }));
    game.Screenshot("TargetingProductWindow_team");
    game.Tap("TargetingProductWindow/ProductsTab");
    game.Step();
    game.Screenshot("TargetingProductWindow");
    game.Tap("TargetingProductWindow/Product2/Select");
    game.RunFor(2);
    game.Screenshot("TargetingProductWindow_chosen");
}

} // namespace tillside
