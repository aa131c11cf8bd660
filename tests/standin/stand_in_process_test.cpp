#include "engine/base/error.h"
#include "engine/net/system_network.h"
#include "engine/storage/files.h"
#include "standin/stand_in_process.h"
#include "support/engine/poll_until.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace tillside {
namespace {

using nlohmann::json;

// Whether the process has ended; one that nobody has collected yet counts.
bool HasEnded(int processId) {
    // A process that is gone has no stat file, so the read fails and counts as ended. Z is a
    // process that has ended but wasn't waited for, X a dead one.
    std::ifstream status(fmt::format("/proc/{}/stat", processId));
    std::string id, name, state;
    return !(status >> id >> name >> state) || state == "Z" || state == "X";
}

json LogIn(const StandInProcess& server, const std::string& account) {
    Network network;
    const Task<HttpResponse> task = network.Send({HttpMethod::Post,
                                                  server.GetAddress() + "/portal/login",
                                                  {{"Content-Type", "application/json"}},
                                                  json{{"account", account}}.dump()});
    // The request moves on only while the network is polled.
    PollUntil([&] { network.Poll(); }, [&] { return task.IsDone(); });
    EXPECT_EQ(task.GetResult().Status, 200) << task.GetResult().ConnectionError;
    return json::parse(task.GetResult().Body);
}

TEST(StandInProcess, ServesFromAProcessOfItsOwnThatEndsWithItAndKeepsItsData) {
    const TemporaryFolder folder;
    int processId = 0;
    json ann;
    {
        const StandInProcess server({.DataPath = folder.PathOf("data")});
        processId = server.GetProcessId();
        EXPECT_NE(processId, getpid());
        EXPECT_THAT(server.GetAddress(), testing::MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+)"));
        // Sent before the program is ready, it waits on the socket.
        ann = LogIn(server, "ann");
        // Its data is its own while it runs.
        EXPECT_THROW(StandInProcess({.DataPath = folder.PathOf("data")}).WaitUntilListening(), Error);
    }
    EXPECT_TRUE(HasEnded(processId));

    // The same folder is opened a second time, so ann must get her old id back and bob a new one.
    const StandInProcess again({.DataPath = folder.PathOf("data")});
    EXPECT_EQ(LogIn(again, "ann")["user_id"], ann["user_id"]);
    EXPECT_NE(LogIn(again, "bob")["user_id"], ann["user_id"]);
}

TEST(StandInProcess, EndsWhenItsGameIsKilled) {
    const TemporaryFolder folder;
    // The pipe carries the server's process id from the forked game to the test.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t game = fork();
    if (game == 0) {
        try {
            const StandInProcess server({.DataPath = folder.PathOf("data")});
            const int processId = server.GetProcessId();
            (void)!write(ends[1], &processId, sizeof processId);
            // Holds the server until the kill. SIGKILL runs no destructors, so the server has to
            // notice by itself that its game is gone.
            pause();
        } catch (const Error&) {
        }
        _exit(EXIT_FAILURE);
    }

    // With the test's own write end closed, the read below returns instead of hanging if the child
    // ends without writing.
    close(ends[1]);
    int processId = 0;
    ASSERT_EQ(read(ends[0], &processId, sizeof processId), static_cast<ssize_t>(sizeof processId));
    EXPECT_FALSE(HasEnded(processId));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    PollUntil([] {}, [&] { return HasEnded(processId); });
    close(ends[0]);
}

TEST(StandInProcess, AProgramThatCannotStartIsAnError) {
    const TemporaryFolder folder;
    EXPECT_THROW(StandInProcess({.Program = folder.PathOf("missing"), .DataPath = folder.PathOf("data")}), Error);
    // This program does start, but it ends without listening, so it takes the wait to bring the
    // error out.
    EXPECT_THROW(StandInProcess({.Program = "/bin/echo", .DataPath = folder.PathOf("data")}).WaitUntilListening(),
                 Error);
}

} // namespace
} // namespace tillside
