#include "engine/platform/clock.h"
#include "engine/storage/files.h"
#include "standin/fault_file.h"
#include "standin/loopback_server.h"
#include "standin/stand_in.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>

namespace tillside {
namespace {

// SIGUSR1 plans the faults of the file in place of those planned before.
void PlanFaultsOfFile(StandIn& standIn, const std::string& faultsFile) {
    // Without a faults file the signal is still taken and ignored, where its default action would
    // end the process.
    if (faultsFile.empty())
        return;
    // The file is read again at each signal, so it may be edited in between. An exception is
    // printed and goes no further, so that a mistake in the file doesn't end a running server.
    try {
        PlanFaults(standIn, ReadFile(faultsFile));
        fmt::print("Planned the faults of {}\n", faultsFile);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
    }
    std::fflush(stdout);
}

void ServeUntilStopped(const StandInOptions& options, int port, int listening, const std::string& faultsFile) {
    // Blocked before the server's thread starts, so that only the wait below ever sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGUSR1);
    // A new thread inherits this mask, and sigwait needs its signals blocked.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const SystemClock clock;
    StandIn standIn(clock, options);
    const LoopbackServer server = listening >= 0 ? LoopbackServer(standIn, LoopbackServer::ListeningSocket{listening})
                                                 : LoopbackServer(standIn, port);
    fmt::print("Listening on {}\n", server.GetAddress());
    // Stdout is fully buffered on a pipe, and the parent waits only ten seconds for this line.
    std::fflush(stdout);

    int received = 0;
    // SIGINT and SIGTERM leave the loop, so the destructors run. Several SIGUSR1 that arrive
    // during one planning count as one.
    while (sigwait(&signals, &received) == 0 && received == SIGUSR1)
        PlanFaultsOfFile(standIn, faultsFile);
}

} // namespace
} // namespace tillside

// The handler also covers the constructors below, so a taken port ends in a message and a failure
// code.
int main(int argc, char** argv) try {
    tillside::StandInOptions options;
    int port = tillside::LoopbackServer::AnyFreePort;

    CLI::App commandLine("A local game server, portal and storage host for Tillside.", "tillside-standin");
    commandLine.add_option("--data-dir", options.DataPath, "The folder for its data")->required();
    // Negative means that no socket was handed down. StandInProcess passes 3.
    int listening = -1;
    CLI::Option* portOption = commandLine.add_option("--port", port, "The loopback port (default: any free one)");
    commandLine
        .add_option("--listen-fd", listening, "A socket that already listens on a loopback address, handed down to it")
        ->excludes(portOption);
    commandLine.add_option("--storage", options.StorageRoot, "The folder whose files it serves")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--mails", options.MailsPath, "A JSON file of the mails that every new account gets")
        ->check(CLI::ExistingFile);
    std::string scheduleFile;
    commandLine.add_option("--schedule", scheduleFile, "The live events, from its first start on")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--offers", options.OffersPath, "A JSON file of the temporary offers that it runs");
    commandLine.add_option("--event-seeds", options.EventSeedsPath,
                           "A folder of first saves of events, <event>.json, for players who have none");
    std::string faultsFile;
    commandLine.add_option("--faults", faultsFile,
                           "A JSON file of faults, [{route, status, times}], planned at each SIGUSR1");
    // Returns from main on --help or a wrong argument.
    CLI11_PARSE(commandLine, argc, argv);
    if (!scheduleFile.empty())
        options.Schedule = tillside::ReadSchedule(tillside::ReadFile(scheduleFile));

    tillside::ServeUntilStopped(options, port, listening, faultsFile);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
