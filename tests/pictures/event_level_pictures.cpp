/*
 * Drives the game into the two event levels and photographs the windows that belong there. A test
 * first calls StartEvents, which schedules both events and launches the game, and then Enter,
 * which waits for an event by id and travels to its scene. The taps and screenshots come after
 * that, on a level that has had six seconds to settle.
 */
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "economy/cards/character_card_system.h"
#include "economy/currency/currency_system.h"
#include "events/framework/game_event_system.h"
#include "phone/ports/phone_windows.h"
#include "pictures/pictures.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

// The card id that the crew test both adds to the card system and opens in the contact info
// window, so the two always speak of the same card.
constexpr int Manager = 9;

// The windows of the events' levels beyond their HUD: the crew, a card and the photos, and the second template's
// level.
class EventLevelPictures : public Pictures {
protected:
    void StartEvents() {
        // Scheduled before Start, an hour into their seven days, so both events are already
        // running when the game launches.
        world.Server.ScheduleEvents({{"harbour_festival", TimeSpan::FromMinutes(-60), TimeSpan::FromDays(7)},
                                     {"country_fair", TimeSpan::FromMinutes(-60), TimeSpan::FromDays(7)}});
        Start();
        game.GoToLevel(2);
    }
    void Enter(int eventId, std::string_view scene) {
        // The wrapper is null until the game knows the event, so the journey can't be asked for
        // earlier.
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<GameEventSystem>().GetEventWrapper(eventId) != nullptr; }));
        game.Get<GameEventSystem>().GoToEventScene(eventId);
        // The scene's name is checked before RunUntilPlaying, so that the wait for play concerns
        // the event's level and not the one being left.
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<LevelSystem>().GetSceneName() == scene; }, 30));
        game.RunUntilPlaying();
        game.RunFor(6);
    }
};

TEST_F(EventLevelPictures, TheFestivalsCrew) {
    StartEvents();
    Enter(1, "Event1Level");
    // The manager owned and ready for promotion, with the tokens for it.
    auto& cards = game.Get<ICharacterCardSystem>();
    cards.AddCards(Manager, 1, GetRewardPlace::Cheats);
    cards.AddCards(Manager, 10, GetRewardPlace::Cheats);
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Tokens, 500, GetRewardPlace::Cheats);
    game.Tap("Event1MainWindow/Top/Contacts");
    game.WaitFor("Event1ContactsWindow/Bottom");
    game.RunFor(1);
    game.Screenshot("Event1ContactsWindow");
    game.Get<WindowsSystem>().OpenWindow<BaseContactInfoWindow>({.Card = Manager});
    game.WaitFor("Event1ContactInfoWindow/Bottom");
    game.RunFor(1);
    game.Screenshot("Event1ContactInfoWindow");
    game.Tap("Event1ContactInfoWindow/OpenGallery");
    game.WaitFor("GalleryWindow");
    game.RunFor(1);
    game.Screenshot("Event1Level_gallery");
}

TEST_F(EventLevelPictures, TheFair) {
    StartEvents();
    Enter(2, "Event2Level");
    game.Screenshot("Event2Level_start");
}

// Past the fair's introduction: its starter pack, its store's rush and its window, while the festival runs as well.
TEST_F(EventLevelPictures, TheFairsOwnWords) {
    StartEvents();
    // Set before Enter, so the level finds its introduction finished when it loads.
    for (const GameFlag flag : {GameFlag::EventTutorialFinished, GameFlag::EventStoreUnlocked})
        game.Get<GameFlags>().Set(flag, FlagScope::Global);
    Enter(2, "Event2Level");
    game.WaitFor("StarterPackWindow");
    game.RunFor(1);
    game.Screenshot("Event2Level_starter_pack");
    game.Get<WindowsSystem>().CloseAllWindows();
    // The pack has to be off the screen before the store's button is tapped.
    game.WaitUntilGone("StarterPackWindow");

    // Windows named Event1 serve this level too; Event2 appears here in the task list's path and
    // the pictures' names.
    game.Tap("Event1MainWindow/Bottom/Store");
    game.WaitFor("Event1StoreWindow");
    game.Tap("Event1StoreWindow/Navigation/Boosts");
    game.RunFor(1);
    game.Screenshot("Event2Level_store_rush");
    game.Get<WindowsSystem>().CloseAllWindows();
    game.WaitUntilGone("Event1StoreWindow");

    game.Tap("Event2TaskListWindow/Milestones");
    game.WaitFor("EventWindow");
    game.RunFor(1.5f);
    game.Screenshot("Event2Level_event_window");
}

} // namespace
} // namespace tillside
