#include "support/tutorial_scenes.h"

#include "economy/currency/currency_system.h"
#include "economy/ports/tutorial.h"
#include "support/follow_tutorial.h"
#include "support/game_driver.h"
#include "support/meet_newcomers.h"
#include "ui/windows/windows_system.h"

namespace tillside {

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
    game.GoToLevel(3);
    MeetNewcomers(game);
    CloseWindows(game);
    game.Tap("MainWindow/Recipes");
    game.WaitFor("ItemsCardsUpgradeWindow");
}

// Buys from the top of the list, down to the first open position.
void BuyOpenPosition(GameDriver& game) {
    CloseWindows(game);
    Earn(game, 1e12);
    game.Tap("MainWindow/Upgrades");
    game.WaitFor("ProfitUpgradesWindow");
    while (!IsTutorialRunning(game)) {
        game.Tap("ProfitUpgradesWindow/Buy");
        game.RunFor(0.6f);
        if (game.IsShown("BoxCharacterPresentWindow"))
            MeetNewcomers(game);
    }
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
