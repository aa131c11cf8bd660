#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tillside {

class GameDriver;
class Node;

enum class Deed {
    // In the shop.
    Unpack,
    Tip,
    // For coins.
    Build,
    LevelUp,
    Upgrade,
    // For nothing.
    Task,
    Box,
    FreeGems,
    // For gems and tokens.
    Perk,
    Recipe,
    // Arranging things.
    Equip,
    Seat,
    Look,
    // A tutorial began.
    Lesson,
    // Leaving.
    MoveOn,
    Reset,
};

// One thing to do, and the taps that do it.
struct Errand {
    Deed Kind{};
    // Errands with one subject are done in the same window.
    std::string Subject;
    std::string Detail;
    // What to tap, from the world or the HUD onwards. The last tap does it. What doesn't exist yet is null.
    std::vector<Node*> Route;
};

// What an attentive player who pays nothing would do now, if anything. It reads the game and changes nothing.
// `lastSubject` is where the player is already, and likes to go on.
std::optional<Errand> ChooseErrand(const GameDriver& game, const std::string& lastSubject);

} // namespace tillside
