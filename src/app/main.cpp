#include "app/application.h"
#include "engine/assets/assets.h"
#include "engine/net/system_network.h"
#include "engine/platform/clock.h"
#include "engine/platform/notifications.h"
#include "engine/platform/shell.h"
#include "engine/platform/version.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "standin/loopback_server.h"
#include "standin/stand_in.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>
#include <thread>

namespace tillside {
namespace {

struct CommandLine {
    std::string DataDir;
    std::string SettingsFile;
    std::string Server;
    bool Offline = false;
};

// The server that the game brings along, so that one command gives the whole game.
class OwnServer {
public:
    OwnServer(const IClock& clock, const DataFolder& data)
        : _standIn(clock,
                   {.DataPath = data.PathOf("server"), .StorageRoot = Assets::DefaultRoots().front() + "/storage"}),
          _front(_standIn) {}

    const std::string& GetAddress() const { return _front.GetAddress(); }

private:
    StandIn _standIn;
    LoopbackServer _front;
};

std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

// Lets what was sent in the last frames arrive.
void FinishRequests(INetwork& network, const IClock& clock) {
    constexpr double LongestWaitSeconds = 1;
    const double end = clock.MonotonicSeconds() + LongestWaitSeconds;
    while (network.HasPendingRequests() && clock.MonotonicSeconds() < end) {
        network.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

Engine::Outcome Play(const CommandLine& line) {
    DataFolder data(line.DataDir.empty() ? DataFolder::DefaultPath("tillside") : line.DataDir);
    SystemClock clock;
    std::optional<OwnServer> ownServer;
    if (line.Server.empty() && !line.Offline)
        ownServer.emplace(clock, data);
    Network network;
    DesktopShell shell;
    RecordingNotifications notifications(clock);

    EngineOptions options = Application::DefaultEngineOptions();
    options.Seed = std::random_device()();
    Application application(std::move(options), {data, clock, network, shell, notifications, SystemLocale()},
                            {.Json = line.SettingsFile.empty() ? "" : ReadFile(line.SettingsFile),
                             .ServerAddress = ownServer ? ownServer->GetAddress() : line.Server,
                             .Offline = line.Offline});
    const Engine::Outcome outcome = application.GetEngine().Run();
    FinishRequests(network, clock);
    return outcome;
}

int Main(int count, char** arguments) {
    CommandLine line;
    CLI::App parser("Tillside: run a kiosk by the sea, and work your way along the promenade.", "tillside");
    parser.set_version_flag("--version", "Tillside " + std::string(ApplicationVersion()));
    parser.add_option("--data-dir", line.DataDir, "Where saves are kept (default: the XDG data folder)")
        ->type_name("DIR");
    parser.add_option("--settings", line.SettingsFile, "JSON laid over the project settings")->type_name("FILE");
    CLI::Option* server =
        parser.add_option("--server", line.Server, "Play against this server, not the built-in one")->type_name("URL");
    parser.add_flag("--offline", line.Offline, "Play without any server")->excludes(server);
    CLI11_PARSE(parser, count, arguments);

    if (Play(line) == Engine::Outcome::Restart)
        ExecuteAgain(arguments);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace tillside

int main(int count, char** arguments) {
    try {
        return tillside::Main(count, arguments);
    } catch (const std::exception& failure) {
        std::cerr << "tillside: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
