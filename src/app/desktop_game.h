#pragma once

#include "engine/engine.h"

#include <memory>
#include <string>

namespace tillside {

// What the command line may ask for. Empty means the default.
struct DesktopOptions {
    std::string DataDir;
    std::string SettingsFile;
    std::string Server;
    bool Offline = false;
    // The live events of the built-in server; the shipped schedule when empty.
    std::string EventSchedule;
};

// The game as it is played: in a window, by the real clock, and over real sockets.
class DesktopGame {
public:
    // Throws Error when the game can't start.
    explicit DesktopGame(const DesktopOptions& options);
    ~DesktopGame();

    // Until the game quits or asks for a restart.
    Engine::Outcome Run();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace tillside
