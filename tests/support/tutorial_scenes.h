#pragma once

#include <span>

namespace tillside {

class GameDriver;

// How a test brings a tutorial about, in a game that has been through those before it.
struct TutorialScene {
    int Id;
    void (*Begin)(GameDriver& game);
};

// Every tutorial that shows something, in the order in which a new player meets them.
std::span<const TutorialScene> TutorialScenes();

double PriceOfUpgrade(const GameDriver& game, int id);

} // namespace tillside
