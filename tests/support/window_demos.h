#pragma once

#include "support/game_driver.h"
#include "ui/windows/window_params.h"

#include <string_view>

namespace tillside {

// What a window that can't open on its own needs to show something: a world to start in, a state of the game, and
// the values that it opens with. Its picture opens it from here, and the bench's first openings take the same, so a
// window's demonstration is written once.

// Before the game starts: the date, or what the server holds.
void ArrangeWorldFor(std::string_view window, OutsideWorld& world);

// In the running game: gives the window what it shows, and returns the values that it opens with (none for most).
WindowParams DemoParamsFor(std::string_view window, GameDriver& game, OutsideWorld& world);

// Opens the window with what DemoParamsFor gives it.
void OpenDemo(std::string_view window, GameDriver& game, OutsideWorld& world);

} // namespace tillside
