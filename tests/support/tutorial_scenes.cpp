#include "support/tutorial_scenes.h"

#include "core/balance/balance_config.h"
#include "core/balance/level_tables.h"
#include "core/tools/find.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/tutorial.h"
#include "support/game_driver.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class ItemsCardsUpgradeWindow;

namespace {

void Earn(GameDriver& game, double soft) {
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, soft, GetRewardPlace::Cheats);
}

void CloseWindows(GameDriver& game) {
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(1);
}

template <int Id>
void Start(GameDriver& game) {
    game.Get<ITutorial>().StartTutorial(Id, 0);
}

void BuildCroissants(GameDriver& game) {
    CloseWindows(game);
    Earn(game, 2000);
    game.RunFor(1);
    game.Tap("CroissantBubble");
    game.WaitFor("ItemUnlockWindow");
    game.Tap("ItemUnlockWindow/Unlock");
}

void OpenRecipes(GameDriver& game) {
    CloseWindows(game);
    game.Get<WindowsSystem>().OpenWindow<ItemsCardsUpgradeWindow>();
    game.WaitFor("ItemsCardsUpgradeWindow");
}

// No location sells an open position yet, so the bakery's first hire is turned into one.
void BuyOpenPosition(GameDriver& game) {
    CloseWindows(game);
    auto& rows = const_cast<std::vector<ProfitUpgradesConfig>&>(game.Get<LevelTables>().ProfitUpgrades);
    FindBy(rows, &ProfitUpgradesConfig::Id, 202)->Type = UpgradesConfigType::HireWorkerAny;
    Earn(game, 1000);
    game.Tap("MainWindow/Upgrades");
    game.WaitFor("ProfitUpgradesWindow");
    game.Tap("ProfitUpgradesWindow/Upgrade202/Buy");
}

constexpr TutorialScene Scenes[] = {
    {100, [](GameDriver&) {}},
    {110, [](GameDriver& game) { Earn(game, 25); }},
    {130, [](GameDriver& game) { Earn(game, 80); }},
    {120, Start<120>},
    {200, [](GameDriver& game) { game.GoToLevel(2); }},
    {220, Start<220>},
    {210, BuildCroissants},
    {230, OpenRecipes},
    {310, BuyOpenPosition},
};

} // namespace

std::span<const TutorialScene> TutorialScenes() {
    return Scenes;
}

} // namespace tillside
