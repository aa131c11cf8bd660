#include "support/meet_newcomers.h"

#include "support/game_driver.h"

namespace tillside {

void MeetNewcomers(GameDriver& game) {
    // Long enough for a card to turn over, or for the next one to appear.
    constexpr float Pause = 2;
    for (game.RunFor(Pause); game.IsShown("BoxCharacterPresentWindow"); game.RunFor(Pause))
        game.Tap("BoxCharacterPresentWindow/Tap");
}

} // namespace tillside
