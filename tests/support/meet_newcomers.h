#pragma once

namespace tillside {

class GameDriver;

// Taps through the cards of the people who introduce themselves on the first arrival at a location.
void MeetNewcomers(GameDriver& game);

} // namespace tillside
