/*
 * Holds a table that pairs each tutorial's id with a function that brings the game to the point
 * where it shows. Some scenes only earn the coins that a purchase needs, some start the tutorial
 * by id, and others go to a level or tap through windows. The scenes build on one another, so they
 * are run in the order of the table.
 */
#include "support/tutorial_scenes.h"

#include "core/balance/balance_config.h"
#include "core/balance/level_tables.h"
#include "core/tools/find.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/level_rooms.h"
#include "economy/ports/tutorial.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "support/game_driver.h"
#include "support/meet_newcomers.h"
#include "ui/windows/windows_system.h"

namespace tillside {

namespace {

constexpr int Croissant = 2;

void Earn(GameDriver& game, double soft) {
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Soft, soft, GetRewardPlace::Cheats);
}

void CloseWindows(GameDriver& game) {
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(1);
}

// The id is a template argument so that Start<120> is a plain function that fits
// TutorialScene::Begin.
template <int Id>
void Start(GameDriver& game) {
    game.Get<ITutorial>().StartTutorial(Id, 0);
}

template <int UpgradeId>
void SaveUpFor(GameDriver& game) {
    Earn(game, PriceOfUpgrade(game, UpgradeId));
}

void BuildCroissants(GameDriver& game) {
    CloseWindows(game);
    Earn(game, game.Get<IItemsFactory>().GetItemConfig(Croissant)->Price);
    game.RunFor(1);
    game.Tap("CroissantBubble");
    game.WaitFor("ItemUnlockWindow");
    game.Tap("ItemUnlockWindow/Unlock");
}

void OpenRecipes(GameDriver& game) {
    game.GoToLevel(3);
    MeetNewcomers(game);
    CloseWindows(game);
    game.Tap("MainWindow/Recipes");
    game.WaitFor("ItemsCardsUpgradeWindow");
}

void BuyOpenPosition(GameDriver& game) {
    auto& upgrades = game.Get<IProfitUpgradesSystem>();
    // Returns after the first unbought position, so one call fills one at most; with none open it
    // does nothing.
    for (const UpgradeData& upgrade : upgrades.GetAllUpgradesData()) {
        if (upgrade.Config.Type == UpgradesConfigType::HireWorkerAny && !upgrade.IsBought)
            return upgrades.UseUpgrade(upgrade.Config);
    }
}

// The order is not that of the ids: 130 comes before 120, and 220 before 210.
constexpr TutorialScene Scenes[] = {
    {100, [](GameDriver&) {}},
    {110, SaveUpFor<101>},
    {130, SaveUpFor<102>},
    {120, Start<120>},
    {200, [](GameDriver& game) { game.GoToLevel(2); }},
    {220, Start<220>},
    {210, BuildCroissants},
    {230, OpenRecipes},
    {310, BuyOpenPosition},
};

} // namespace

double PriceOfUpgrade(const GameDriver& game, int id) {
    // The id must be in the loaded level's table, because the result is dereferenced at once.
    return FindBy(game.Get<LevelTables>().ProfitUpgrades, &ProfitUpgradesConfig::Id, id)->Price;
}

std::span<const TutorialScene> TutorialScenes() {
    return Scenes;
}

} // namespace tillside
