#pragma once

// What the tests of the harbour festival share: its name on the server, the ways in and out, the server's clock, and
// its store's boxes, which the country fair's store shares.
#include "online/time/main_time_system.h"
#include "support/play.h"

#include <string>
#include <string_view>

namespace tillside::festival {

inline const std::string Name = "harbour_festival";
// The HUD's button in the main level, the event window's way in, to the rewards or out, and the festival's way back.
constexpr std::string_view Button = "MainWindow/Rail/Event";
constexpr std::string_view Action = "EventWindow/Window/Action";
constexpr std::string_view Leave = "Event1MainWindow/Bottom/Leave";

// The game's clock takes the server's at its next sync, which comes at once.
inline void PassTime(GameDriver& game, OutsideWorld& world, TimeSpan time) {
    world.Clock.Advance(time);
    Task<> sync = game.Get<MainTimeSystem>().SyncServerTime();
    ASSERT_TRUE(game.RunUntil([&] { return sync.IsDone(); }));
}

// Opens the first box of the event's store, free or stored, from the store's card to the end of its opening.
inline void OpenTheFirstBox(GameDriver& game) {
    game.WaitFor("Event1StoreWindow/Box1/Buy");
    game.Tap("Event1StoreWindow/Box1/Buy");
    game.WaitFor("BoxInfoWindow/Buy");
    game.Tap("BoxInfoWindow/Buy");
    for (const char* next : {"BoxOpeningWindow/Tap", "BoxOpeningWindow/Skip", "BoxOpeningWindow/Tap"}) {
        game.WaitFor(next);
        game.Tap(next);
    }
    game.WaitUntilGone("BoxOpeningWindow");
}

} // namespace tillside::festival
