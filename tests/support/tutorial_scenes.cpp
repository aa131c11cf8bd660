#include "support/tutorial_scenes.h"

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

constexpr TutorialScene Scenes[] = {
    {100, [](GameDriver&) {}},
    {110, [](GameDriver& game) { Earn(game, 25); }},
    {130, [](GameDriver& game) { Earn(game, 80); }},
    {120, Start<120>},
    {200, [](GameDriver& game) { game.GoToLevel(2); }},
    {220, Start<220>},
    {210, BuildCroissants},
    {230, OpenRecipes},
};

} // namespace

std::span<const TutorialScene> TutorialScenes() {
    return Scenes;
}

} // namespace tillside
