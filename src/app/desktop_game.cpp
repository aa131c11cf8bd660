#include "app/desktop_game.h"

#include "app/application.h"
#include "engine/assets/assets.h"
#include "engine/graphics/raster_workers.h"
#include "engine/net/system_network.h"
#include "engine/platform/clock.h"
#include "engine/platform/notifications.h"
#include "engine/platform/shell.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "standin/stand_in_process.h"

#include <random>
#include <thread>

namespace tillside {
namespace {

// The server that the game brings along, so that one command gives the whole game. Its offers file starts as the
// content's, and is the player's to change from then on; the first saves of events that a developer puts in its folder
// "event_seeds" are given to a player who has none.
std::unique_ptr<StandInProcess> StartOwnServer(const DataFolder& data, const std::string& schedule) {
    const std::vector<std::string> roots = Assets::DefaultRoots();
    const std::string& content = roots.front();
    const std::string offers = data.PathOf("server/temporary_offers.json");
    if (!TryReadFile(offers)) {
        if (const std::optional<std::string> planned = TryReadFile(content + "/server/temporary_offers.json"))
            WriteFileAtomically(offers, *planned);
    }
    return std::make_unique<StandInProcess>(
        StandInProcess::Options{.DataPath = data.PathOf("server"),
                                .StorageRoot = roots.back() + "/storage",
                                .MailsPath = content + "/server/mails.json",
                                .ScheduleFile = schedule.empty() ? content + "/server/event_schedule.json" : schedule,
                                .OffersPath = offers,
                                .EventSeedsPath = data.PathOf("server/event_seeds")});
}

std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

// At most a frame: no later than the first frame would have read it.
constexpr std::chrono::milliseconds FirstAnswerWait(16);

// Lets what was sent in the last frames arrive.
void FinishRequests(INetwork& network, const IClock& clock) {
    constexpr double LongestWaitSeconds = 1;
    const double end = clock.MonotonicSeconds() + LongestWaitSeconds;
    while (network.HasPendingRequests() && clock.MonotonicSeconds() < end) {
        network.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

EngineOptions RandomlySeeded() {
    EngineOptions options = Application::DefaultEngineOptions();
    options.Seed = std::random_device()();
    options.RasterThreads = RasterWorkers::SuitedToMachine();
    return options;
}

} // namespace

struct DesktopGame::Parts {
    explicit Parts(const DesktopOptions& options)
        : Data(options.DataDir.empty() ? DataFolder::DefaultPath("tillside") : options.DataDir),
          Server(options.Server.empty() && !options.Offline ? StartOwnServer(Data, options.EventSchedule) : nullptr),
          Game(RandomlySeeded(), {Data, Clock, Wire, Shell, Notifications, SystemLocale()},
               {.Json = options.SettingsFile.empty() ? "" : ReadFile(options.SettingsFile),
                .ServerAddress = Server ? Server->GetAddress() : options.Server,
                .Offline = options.Offline}) {
        // The server started while the game was set up, and whatever the game has sent it waits on its socket. It
        // answers within a few milliseconds, so the answer is read before the first frame, whose poll then delivers
        // it, where it would otherwise wait for the second's.
        if (Server) {
            Server->WaitUntilListening();
            Wire.MoveAlongUntil(std::chrono::steady_clock::now() + FirstAnswerWait);
        }
        Game.GetEngine().SetWaitBetweenFrames([this](Engine::FrameClock::time_point due) { Wire.MoveAlongUntil(due); });
    }

    DataFolder Data;
    SystemClock Clock;
    std::unique_ptr<StandInProcess> Server;
    Network Wire;
    DesktopShell Shell;
    RecordingNotifications Notifications{Clock};
    Application Game;
};

DesktopGame::DesktopGame(const DesktopOptions& options) : _parts(std::make_unique<Parts>(options)) {}

DesktopGame::~DesktopGame() = default;

Engine::Outcome DesktopGame::Run() {
    const Engine::Outcome outcome = _parts->Game.GetEngine().Run();
    FinishRequests(_parts->Wire, _parts->Clock);
    return outcome;
}

} // namespace tillside
