#pragma once

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/game_flags.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/level_rooms.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "engine/stage/box_collider.h"
#include "engine/stage/camera.h"
#include "support/play.h"
#include "ui/windows/windows_system.h"
#include "world/characters/behaviours/base_customer_behaviour.h"
#include "world/characters/logic/character_logic_system.h"
#include "world/characters/spawning/characters_factory.h"
#include "world/items/item_view.h"
#include "world/items/item_views.h"

namespace tillside {

// A test that runs the shop of a location.
class Shop : public Play {
protected:
    static constexpr int Lemonade = 1;

    ItemView& Room(int itemId) const { return *game.Get<IItemViews>().GetItemView(itemId); }
    CharacterView* Character(CharacterSkin skin) const { return game.Get<CharactersFactory>().GetBySkin(skin); }
    double Soft() const { return game.Get<ICurrencySystem>().Soft()->GetValue(); }

    std::vector<BaseCustomerBehaviour*> Visitors() const {
        std::vector<BaseCustomerBehaviour*> visitors;
        for (auto* each : game.Get<CharacterLogicSystem>().GetLogics(CharacterBehaviourType::DefaultCustomer))
            visitors.push_back(static_cast<BaseCustomerBehaviour*>(each));
        return visitors;
    }

    // For a test of rows that the game doesn't ship. They stay so until the next start.
    BalanceConfig& EditBalance() const {
        return const_cast<BalanceConfig&>(game.Get<GameBalanceConfigs>().DefaultBalance());
    }

    // The middle of a tap area of the world.
    void TapCollider(const Node& node) {
        game.Tap(Camera::Current()->ToScreen(node.Get<BoxCollider>()->GetWorldBox().Center()));
    }

    // As a player does, for its price.
    void BuildLemonade() {
        game.Tap("LemonadeBubble");
        game.WaitFor("ItemUnlockWindow");
        game.Tap("ItemUnlockWindow/Unlock");
        game.WaitUntilGone("ItemUnlockWindow");
    }

    // By its button, which the first locations don't show yet.
    void OpenManagement() {
        game.Get<GameFlags>().Set(GameFlag::TargetingOrderUnlocked, FlagScope::Global);
        game.WaitFor("MainWindow/Orders");
        game.Tap("MainWindow/Orders");
        game.WaitFor("TargetingProductWindow");
    }

    // These two are free of charge, and close what they bring up.
    void RaiseRoom(int itemId, int level) {
        ItemData& item = *Room(itemId).GetItemData();
        while (item.GetLevel() < level)
            game.Get<IItemsFactory>().Upgrade(item);
        CloseWindows();
    }
    void BuyAll(UpgradesConfigType type) {
        auto& upgrades = game.Get<IProfitUpgradesSystem>();
        for (const ProfitUpgradesConfig* upgrade : upgrades.GetUpgrades()) {
            if (upgrade->Type == type)
                upgrades.UseUpgrade(*upgrade);
        }
        CloseWindows();
    }

    // Every room built and unpacked, and everybody hired and invited.
    void OpenEverything(int roomLevel) {
        for (ItemView* room : game.Get<IItemViews>().GetItemViews()) {
            RaiseRoom(room->GetItemId(), roomLevel);
            room->ForceUnlock();
        }
        BuyAll(UpgradesConfigType::HireWorker);
        BuyAll(UpgradesConfigType::AddCustomer);
    }

    void CloseWindows() {
        auto& windows = game.Get<WindowsSystem>();
        ASSERT_TRUE(game.RunUntil([&] {
            windows.CloseAllWindows();
            return !windows.IsWindowOpened();
        }));
    }
};

} // namespace tillside
