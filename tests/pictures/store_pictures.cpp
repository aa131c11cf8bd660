/*
 * Walks through the store and the windows around it and takes a named picture at each stop. Each
 * test starts the game, brings it to the wanted state by taps or by direct calls, and lets the
 * screen settle before the picture. Where another window follows, the one just pictured is closed
 * and waited for until it is gone.
 */
#include "core/state/game_flags.h"
#include "engine/canvas/scroll_view.h"
#include "pictures/pictures.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "store/goods/base_store_item_ui.h"
#include "store/ports/store_windows.h"
#include "support/store.h"
#include "support/window_demos.h"
#include "ui/windows/windows_system.h"

namespace tillside {

// These names only serve as template arguments of OpenWindow, so declarations are enough.
class CurrencyStoreWindow;
class OfflineLimitWindow;
class OfflineTimeStoreWindow;

TEST_F(Pictures, Store) {
    Start();
    BuildFirstRoom(game);
    game.Get<GameFlags>().Set(GameFlag::StarterOfferEnabled, FlagScope::Global);
    OpenStore(game, "Boxes");
    game.Screenshot("StoreWindow");

    game.Tap("Box2/Info");
    game.WaitFor("StoreBoxInfoWindow");
    game.Screenshot("StoreBoxInfoWindow");
    game.Tap("StoreBoxInfoWindow/Close");
    game.WaitUntilGone("StoreBoxInfoWindow");

    // A std::string, because "StoreWindow" + tab would not compile with two character pointers.
    for (const std::string tab : {"Gems", "Tokens", "Boosts"}) {
        SelectStoreTab(game, tab);
        game.Screenshot("StoreWindow" + tab);
    }
    // The loop ended on Boosts, so this list is the one on screen.
    game.Find<ScrollView>("BoostsTab/List").SetNormalizedPosition({0, 0});
    game.Step();
    game.Screenshot("StoreWindowBoostsEnd");

    SelectStoreTab(game, "Gems");
    game.Tap("FreeGems/Buy");
    game.RunFor(2);
    game.Screenshot("StoreWindowGemsClaimed");
    // The payment is begun but not answered, so the picture shows it still waiting.
    StartPayment(game, "StoreWindow/Gems5/Buy");
    game.Screenshot("StorePurchase");
}

TEST_F(Pictures, StoreSideWindows) {
    Start();
    auto& windows = game.Get<WindowsSystem>();
    // The name is both the window's path and the picture's name.
    const auto shoot = [&](const std::string& name) {
        game.WaitFor(name);
        game.Screenshot(name);
        game.Tap(name + "/Close");
        game.WaitUntilGone(name);
    };
    windows.OpenWindow<CurrencyStoreWindow>();
    shoot("CurrencyStoreWindow");
    windows.OpenWindow<OfflineTimeStoreWindow>();
    game.Find("OfflineTimeStoreWindow/OfflineLimitButton").SetActive(true);
    shoot("OfflineTimeStoreWindow");
    windows.OpenWindow<OfflineLimitWindow>();
    shoot("OfflineLimitWindow");
    OpenDemo("BuyResourcesWindow", game, world);
    shoot("BuyResourcesWindow");
}

TEST_F(Pictures, StoreTimedPack) {
    Start();
    OpenStore(game, "Boxes");
    InAppsConfig row{.Update = true, .Price = 499, .Count = 1, .Timer = 7000, .ItemName = "PACK_NAME_34"};
    row.Rewards = {{GameParamType::CharacterCards, 3, 20}, {GameParamType::Tokens, 0, 500}};
    InApp pack(row);
    pack.Play();

    Node& node = game.Find("StoreWindow/Offers").Instantiate("TimedPackCard");
    auto& card = *node.Get<BaseStoreItemUI>();
    card.Bind(&pack);
    card.Redraw();
    node.FindBelow<ImageWithPreloaderView>()->SetSprite("Character_3");
    game.Step(2);
    game.Screenshot("StoreTimedPack");
    // The pack is a local and ends with this body, while the card stays in the game's window, so
    // the card must let go of the pointer first.
    card.Bind(nullptr);
}

TEST_F(Pictures, CurrencyOffer) {
    Start();
    ShowCurrencyOffer(game);
    game.Screenshot("CurrencyOffer");
}

} // namespace tillside
