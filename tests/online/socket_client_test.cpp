/*
 * Opens a SocketClient against the test server and counts openings and reported problems. Connect
 * returns once either has happened, and the tests then check how often the client tries again.
 */
#include "online/server/socket_client.h"
#include "wire.h"

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Socket : public Wire {
protected:
    void Connect() {
        client.OnConnectionWithServerProblem.Add(&client, [this](const std::string& why) { problems.push_back(why); });
        // The query contains "http" as well, which must survive when the scheme in front is
        // exchanged.
        client.Connect(listener.GetAddress() + "/api/ws?via=http", {&client, [this] { ++opens; }});
        RunUntil([this] { return opens + problems.size() > 0; });
    }

    SocketClient client{network};
    size_t opens = 0;
    std::vector<std::string> problems;
};

TEST_F(Socket, OnlyTheSchemeOfTheAddressChanges) {
    Connect();
    EXPECT_THAT(Seen(), ElementsAre("GET /api/ws?via=http"));
}

TEST_F(Socket, AFailedOpeningIsTriedOnceMore) {
    // With no count the fault stays, so both attempts fail and are reported as one problem.
    server.Fail("GET /api/ws", Fault::Status(500));
    Connect();
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(Seen().size(), 2u);
}

TEST_F(Socket, AFailedOpeningDoesNotUseUpTheReconnectAfterAClose) {
    server.Fail("GET /api/ws", Fault::Status(500), 1);
    Connect();

    // The server closes a socket whose first message is no authorisation.
    client.SendMessage("nonsense");
    RunUntil([this] { return opens == 2 || !problems.empty(); });
    EXPECT_THAT(problems, IsEmpty());

    client.SendMessage("nonsense");
    // The one reconnect after a close was spent above, so this close is reported; a third opening
    // would end the wait too.
    RunUntil([this] { return opens == 3 || !problems.empty(); });
    EXPECT_THAT(problems, ElementsAre("ConnectionClosed"));
}

} // namespace
} // namespace tillside
