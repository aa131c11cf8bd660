#pragma once

#include "app/application.h"
#include "engine/container/container.h"
#include "engine/platform/clock.h"
#include "engine/platform/notifications.h"
#include "engine/platform/shell.h"
#include "engine/storage/files.h"
#include "standin/stand_in.h"
#include "support/engine/player.h"

namespace tillside {

class LoopbackServer;

// How the game is launched.
struct Launch {
    bool Server = true;
    bool Tutorial = true;
    bool UnlockFlags = false;
    // More project settings, as the members of a JSON object: R"("Cheats": true)".
    std::string Settings;
    // The stand-in is reached over real sockets, so the run no longer repeats exactly.
    bool RealSockets = false;
    uint64_t Seed = 1;
    std::string Locale = "en";
};

// No tutorial, and every feature open.
inline Launch PastTutorial() {
    return {.Tutorial = false, .UnlockFlags = true};
}

inline Launch Offline(Launch launch = PastTutorial()) {
    launch.Server = false;
    return launch;
}

// What lies beyond the player's device: the time and the server. Two devices may share one.
struct OutsideWorld {
    VirtualClock Clock;
    // What the storage host serves.
    TemporaryFolder Storage;
    StandIn Server{Clock, {.StorageRoot = Storage.GetPath(), .Seed = 1, .RecordRequests = true}};
};

// Runs the real game without a display, on a fixed step and a virtual clock, and plays it as a Player.
class GameDriver final : public Player {
public:
    explicit GameDriver(OutsideWorld& world);
    ~GameDriver() override;

    // Starting. Start runs until the game can be played, and throws if it never can; Begin runs no frame.
    void Start(Launch launch = {});
    void Begin(Launch launch = {});
    void RunUntilPlaying();

    // Ending. Close is the player's own way out, with its save and upload; Kill gives the game no warning.
    void Close();
    void Kill();
    // Each starts again as before, on the same data folder.
    void Restart();
    void KillAndRestart();
    // The game also ends, or begins again, when it asks for that itself.
    bool IsRunning() const { return _run != nullptr; }
    bool IsPlaying() const;
    int GetLaunchCount() const { return _launches; }

    // Minimises the window, lets the time pass, and restores it.
    void StayAway(TimeSpan time);
    // Goes to a location as the game does, without its price.
    void GoToLevel(int levelId);

    // A service of the level or of the project.
    template <class T>
    T& Get() const {
        return GetScope().Resolve<T>();
    }
    Engine& GetEngine() const;
    // With two drivers, the one whose turn it is.
    void MakeCurrent();

    // Whether a node at that path is active, and what the first active Text at or below it says.
    bool IsShown(std::string_view path) const;
    std::string TextOf(std::string_view path) const;
    // Runs until the node is shown, or no longer is, and then a moment more for its animation. Throws at the time-out.
    void WaitFor(std::string_view path, float mostSeconds = 10);
    void WaitUntilGone(std::string_view path, float mostSeconds = 10);

    // The device.
    const std::string& GetDataPath() const { return _data.GetPath(); }
    RecordingShell Shell;
    RecordingNotifications Notifications;

private:
    struct Run;

    void StepOnce() override;
    Container& GetScope() const;
    void Require(bool reached, std::string_view what) const;

    OutsideWorld& _world;
    TemporaryFolder _data;
    Launch _launch;
    int _launches = 0;
    std::unique_ptr<Run> _run;
};

} // namespace tillside
