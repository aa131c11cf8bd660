/*
 * Turns the command line into DesktopOptions, runs the game on them and turns its end into an exit
 * code. Main does the work inside the try block of the outer main, so a standard exception that
 * leaves it becomes one line on stderr and a failing exit code.
 */
#include "app/desktop_game.h"
#include "engine/net/url.h"
#include "engine/platform/version.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tillside {
namespace {

// Said at once, rather than as a lost connection behind the loading screen.
std::string CheckServer(const std::string& address) {
    // CLI11 refuses the option with whatever text a check returns, and takes an empty string as
    // acceptance.
    const std::optional<Url> url = Url::Parse(address);
    if (!url || url->IsWebSocket())
        return "Not an http or https address: " + address;
    if (!url->IsEncrypted() && !url->IsLoopback())
        return "Plain http reaches this machine only: " + address;
    return {};
}

int Main(int count, char** arguments) {
    DesktopOptions options;
    CLI::App parser("Tillside: run a kiosk by the sea, and work your way along the promenade.", "tillside");
    parser.set_version_flag("--version", "Tillside " + std::string(ApplicationVersion()));
    parser.add_option("--data-dir", options.DataDir, "Where saves are kept (default: the XDG data folder)")
        ->type_name("DIR");
    parser.add_option("--settings", options.SettingsFile, "JSON laid over the project settings")->type_name("FILE");
    CLI::Option* server =
        parser.add_option("--server", options.Server, "Play against this server, not the built-in one")
            ->type_name("URL")
            ->check(CheckServer);
    // The pointer kept from --server lets this flag and the schedule below refuse to be combined
    // with it.
    parser.add_flag("--offline", options.Offline, "Play without any server")->excludes(server);
    parser
        .add_option("--event-schedule", options.EventSchedule,
                    "The live events of the built-in server (default: the shipped schedule)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile)
        ->excludes(server);
    // The macro returns from Main for --help, --version or a bad argument, so no game is
    // constructed then.
    CLI11_PARSE(parser, count, arguments);

    // The game is a temporary of this condition, so it is destroyed before ExecuteAgain runs.
    if (DesktopGame(options).Run() == Engine::Outcome::Restart)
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
