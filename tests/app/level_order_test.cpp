/*
 * Starts the main level once and asks its container for the implementers of eight interfaces,
 * comparing the class names it hands back with fixed lists. The helper only reads: it calls no
 * phase itself, since the start has already taken the level through its set-up. Each list is
 * matched whole, so a class that is added, dropped, repeated or moved fails the test, and a
 * deliberate change of bindings has to be copied into each list whose interface the class
 * implements.
 */
#include "core/bus/event_receiver.h"
#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/base/error.h"
#include "progression/tutorial/tutorial_step.h"
#include "support/play.h"

namespace tillside {
namespace {

using testing::ElementsAre;

// The classes that a phase visits in the running main level, in the order in which it visits them: the project's
// systems, the level's in binding order, then the scene's components.
template <class Phase>
std::vector<std::string> Visited(Container& scope) {
    std::vector<std::string> names;
    // Dereferencing inside typeid yields the class of the object itself, such as ItemsFactory.
    // Without the star it would yield the pointer's type, the same for every entry, and the order
    // could not be seen. This needs Phase to have a virtual function, and typeid throws
    // std::bad_typeid if a resolved pointer is null.
    for (Phase* system : scope.ResolveAll<Phase>())
        names.push_back(TypeName(typeid(*system)));
    return names;
}

using MainLevel = Play;

// Systems rely on the set-up of those bound before them, and the saves are read in this order: a change to the
// installer or to the bindings it shares with other levels must leave every phase as it is.
TEST_F(MainLevel, VisitsItsSystemsInTheOrderOfEveryPhase) {
    game.Start(PastTutorial());
    // Taken after the start, because the lists include components of the loaded scene. Nothing
    // below starts the game or changes the level, so all the expectations look at the same
    // bindings.
    Container& scope = game.Get<Container>();
    // EXPECT lets the later lists be checked even when this one differs, which shows how far a
    // change reaches. Swapping the bindings of ItemsFactory and ProductOrderSystem, for instance,
    // upsets this list, the load list and the scene list, since both classes stand in all three.
    EXPECT_THAT(Visited<IInitGameLogic>(scope),
                ElementsAre("InputSystem", "InitGameParams", "AssetBundlesSystem", "PlayTimeSystem", "ItemsFactory",
                            "MapPointsFactory", "ProductOrderSystem", "RankSystem", "CharacterLogicSystem",
                            "CharacterCardsFactory", "CharacterCardsInventorySystem", "InAppSystem",
                            "OfferPacksDisableReopenSystem", "InAppRewardSystem", "StarterPackSaleSystem",
                            "OfferPacksSystem", "ChainOffersSystem", "PiggyBankSystem", "CharacterCardsOffersSystem",
                            "CurrencySystem", "QueueSystem", "BoostSystem", "MathSystem", "ProfitUpgradesSystem",
                            "SpawnCharacterSystem", "WorkerSlotsSystem", "ManagerSlotsSystem", "InventorySystem",
                            "TargetsInventoryController", "GameTaskSystem", "GameTaskLogicSystem", "BattlePassSystem",
                            "BattlePassTaskSystem", "BattlePassTaskLogicSystem", "BattlePassTaskTutorialSystem",
                            "DailyRewardsSystem", "TutorialSystem", "ItemsCardSystem", "GameResetSystem",
                            "GameEventSystem", "VehicleLogicSystem", "StoreBoxStorageSystem", "MailboxSystem",
                            "CollectionsSystem", "ChatSystem", "TimeOffersMiniPanel"));
    // Flags, params and progresses come first here, so their records are read before those of the
    // level's systems, such as ItemsFactory and BoostSystem. A system that is moved ahead of them
    // would load before those values are in place.
    EXPECT_THAT(Visited<ILoadSystem>(scope),
                ElementsAre("GameFlags", "GameParamFactory", "GameProgressFactory", "MainTimeSystem",
                            "TemporaryOffersSystem", "VersionControlSystem", "MathReworkSystem", "LevelOfflineSystem",
                            "ItemsFactory", "ProductOrderSystem", "CharacterCardSystem", "CharacterCardsFactory",
                            "InAppSystem", "StarterPackSaleSystem", "ChainOffersSystem", "CharacterCardsOffersSystem",
                            "BoostSystem", "ProfitUpgradesSystem", "WorkerSpawnSystem", "WorkerSlotsSystem",
                            "ManagerSlotsSystem", "InventorySystem", "GameTaskSystem", "BattlePassSystem",
                            "BattlePassTaskSystem", "DailyRewardsSystem", "ItemsCardSystem", "GameResetSystem",
                            "EventClaimJournal", "GallerySystem", "CollectionsSystem", "ChatSystem"));
    EXPECT_THAT(Visited<IInitNewLevelLogic>(scope),
                ElementsAre("AssetBundlesSystem", "MathReworkSystem", "PlayTimeSystem", "GameTaskSystem",
                            "TutorialSystem", "ChatSystem"));
    EXPECT_THAT(Visited<IInitSceneObjects>(scope),
                ElementsAre("MainTimeSystem", "TemporaryOffersSystem", "SaveSystem", "GameCamera", "MathReworkSystem",
                            "PlayTimeSystem", "LevelOfflineSystem", "ItemsFactory", "ItemsBoostSystem",
                            "ItemStarsSystem", "ProductOrderSystem", "RankSystem", "CharacterCardSystem",
                            "CharacterCardsSilentControlSystem", "SecondaryUpgradesSystem", "InAppRewardSystem",
                            "StarterPackSaleSystem", "ChainOffersSystem", "PiggyBankSystem",
                            "CharacterCardsOffersSystem", "CurrencySystem", "CurrencyListenerSystem",
                            "ProfitUpgradesSystem", "SpawnCharacterSystem", "WorkerSpawnSystem", "WorkerSlotsSystem",
                            "ManagerSlotsSystem", "InventorySystem", "GameTaskSystem", "GameTaskLogicSystem",
                            "TasksTutorialSystem", "BattlePassSystem", "BattlePassTaskSystem", "DailyRewardsSystem",
                            "CalculationSystem", "BadgesFactory", "StoreBadgesSystem", "TutorialSystem",
                            "StartTutorialSystem", "ItemsCardSystem", "GameResetSystem", "GameEventSystem",
                            "EnvironmentControllerSystem", "MailboxSystem", "ChatSystem", "ItemsBubbleSystem",
                            "CashTipsSystem", "TaskCompleteFxPlaySystem", "SaveIndicator", "TimeOffersMiniPanel"));
    // Within a frame, a system sees what those ahead of it in this list have just changed, and
    // sees the changes of those behind it one frame later.
    EXPECT_THAT(Visited<ITickableSystem>(scope),
                ElementsAre("CharacterLogicSystem", "InAppSystem", "StarterPackSaleSystem", "ChainOffersSystem",
                            "CharacterCardsOffersSystem", "CheatsSystem", "BoostSystem", "BattlePassSystem",
                            "DailyRewardsSystem", "FocusHelper", "GameEventSystem", "VehicleLogicSystem",
                            "ItemResourceViewFactory"));
    // Resetting runs forwards, not in reverse as a teardown might: ItemsFactory comes before
    // RankSystem and BoostSystem before TutorialSystem, just as in the set-up list. A reset
    // therefore can't count on later systems having let go already.
    EXPECT_THAT(Visited<IResetGameLogic>(scope),
                ElementsAre("LevelSystem", "GameFlags", "GameParamFactory", "GameProgressFactory", "WindowsSystem",
                            "TemporaryOffersSystem", "SaveSystem", "AppEventProvider", "ItemsFactory", "RankSystem",
                            "CharacterLogicSystem", "InAppSystem", "OfferPacksDisableReopenSystem", "OfferPacksSystem",
                            "ChainOffersSystem", "PiggyBankSystem", "BoostSystem", "BattlePassSystem",
                            "DailyRewardsSystem", "TutorialSystem", "GameResetSystem", "VehicleLogicSystem",
                            "MailboxSystem", "ChatSystem", "SaveIndicator"));
    EXPECT_THAT(Visited<IEventReceiver>(scope),
                ElementsAre("AnalyticsSystem", "GameTaskSystem", "TutorialSystem", "CollectionsSystem", "ChatSystem"));
    // This is no phase of the level's life, but a set of bindings under one interface, which the
    // same helper can list.
    EXPECT_THAT(Visited<ITutorialActionSet>(scope),
                ElementsAre("FlowActions", "CharacterActions", "RoomActions", "WindowActions"));
}

} // namespace
} // namespace tillside
