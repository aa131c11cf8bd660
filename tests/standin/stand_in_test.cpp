#include "engine/net/system_network.h"
#include "engine/storage/files.h"
#include "standin/direct_network.h"
#include "standin/fault_file.h"
#include "standin/handlers/event_schedule.h"
#include "standin/handlers/mail.h"
#include "standin/loopback_server.h"
#include "standin/stand_in.h"
#include "support/engine/poll_until.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tillside {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using enum HttpMethod;

// Socket messages are compared as whole texts, so spacing and key order count too.
constexpr const char* Complete = R"({"event":"Authorization complete"})";
constexpr const char* Replaced = R"({"event":"Authorization from another device"})";

enum class Transport { Sockets, Direct };

// Every test runs over both transports, so that what the driver sees is what a real client sees.
class Server : public testing::TestWithParam<Transport> {
protected:
    void SetUp() override {
        WriteFileAtomically(folder.PathOf("storage/art/a cake.png"), "cake");
        Start();
    }

    // Called once by SetUp and again by tests that restart the server. The mails path and the
    // schedule are taken from the members at this moment, so a test sets them first and then calls
    // Start. The network and the front go before the StandIn is replaced, because both were built
    // on the old one.
    void Start(NetworkTimeouts timeouts = {}) {
        network.reset();
        front.reset();
        standIn.emplace(clock, StandInOptions{.DataPath = folder.PathOf("data"),
                                              .StorageRoot = folder.PathOf("storage"),
                                              .MailsPath = mails,
                                              .Seed = 1,
                                              .OffersPath = folder.PathOf("offers.json"),
                                              .RecordRequests = true,
                                              .Schedule = schedule,
                                              .EventSeedsPath = folder.PathOf("seeds")});
        if (GetParam() == Transport::Sockets) {
            // The address is taken anew at each start, since the new front need not listen where
            // the last one did.
            address = front.emplace(*standIn).GetAddress();
            network = std::make_unique<Network>(NetworkOptions{.Timeouts = timeouts});
        } else {
            address = DirectNetwork::Address;
            network = std::make_unique<DirectNetwork>(*standIn, clock, timeouts);
        }
    }

    template <class Condition>
    void RunUntil(Condition condition) {
        PollUntil(
            [&] {
                // Virtual time creeps on by a millisecond a round, so the server's clock moves a
                // little during any request. Checks of dates therefore stop at whole seconds or
                // leave the seconds open.
                clock.Advance(TimeSpan::FromMilliseconds(1));
                network->Poll();
            },
            condition);
    }

    HttpResponse Fetch(HttpRequest request) {
        request.Url.insert(0, address);
        const Task<HttpResponse> task = network->Send(std::move(request));
        RunUntil([&] { return task.IsDone(); });
        return task.GetResult();
    }

    // With no token given, the header is still sent, as "Bearer " with nothing after it.
    HttpResponse Ask(HttpMethod method, const std::string& path, const std::string& token = "", std::string body = "") {
        return Fetch({method, path, {{"Authorization", "Bearer " + token}}, std::move(body)});
    }

    // For requests that must succeed: anything but 200 fails the test, and a body that isn't JSON
    // throws. Tests of refusals use Ask instead.
    json Read(HttpMethod method, const std::string& path, const std::string& token = "", std::string body = "") {
        const HttpResponse response = Ask(method, path, token, std::move(body));
        EXPECT_EQ(response.Status, 200) << path << ": " << response.Body << response.ConnectionError;
        return json::parse(response.Body);
    }

    json PortalLogin(const std::string& account) {
        return Read(Post, "/portal/login", "", json{{"account", account}}.dump());
    }
    json Handshake(const std::string& account) {
        return Read(Post, "/portal/handshake", PortalLogin(account)["token"]);
    }
    // Takes two tokens to get in: the portal's token pays for the handshake, and the handshake's
    // "message" is itself a JSON text, parsed a second time here, that holds the access token for
    // the /api routes. A later login of the same account replaces that token.
    std::string LogIn(const std::string& account) {
        return json::parse(Handshake(account)["message"].get<std::string>())["access_token"];
    }

    // Opens a socket and waits for its first event.
    std::unique_ptr<WatchedSocket> Open() {
        auto watched = std::make_unique<WatchedSocket>(*network, "ws" + address.substr(4) + "/api/ws");
        Await(*watched, 1);
        return watched;
    }

    // The second event is either the confirmation or a close, and the caller checks which.
    std::unique_ptr<WatchedSocket> Authorize(const std::string& token) {
        auto watched = Open();
        watched->Socket->Send(json{{"event", "auth"}, {"payload", {{"token", token}}}}.dump());
        Await(*watched, 2);
        return watched;
    }

    // The number counts all events since the socket was opened, not new ones.
    void Await(const WatchedSocket& watched, std::size_t events) {
        RunUntil([&] { return watched.Events.size() >= events; });
    }

    TemporaryFolder folder;
    VirtualClock clock;
    std::string mails;
    std::vector<ScheduledEvent> schedule;
    // Members are destroyed in reverse order, so the network goes first, then the front, then the
    // server they refer to, and the clock and the folder last.
    std::optional<StandIn> standIn;
    std::optional<LoopbackServer> front;
    std::unique_ptr<INetwork> network;
    std::string address;
};

INSTANTIATE_TEST_SUITE_P(Over, Server, testing::Values(Transport::Sockets, Transport::Direct),
                         [](const auto& info) { return info.param == Transport::Sockets ? "Sockets" : "Direct"; });

TEST_P(Server, AnAccountKeepsItsIdNameAndSaveAcrossARestartAndNoTokenIsStored) {
    // Takes id 1, so that ann gets 2 and the login by platform_id below can't hit the right
    // account by being the first.
    LogIn("someone else");
    const std::string token = LogIn("ann");
    // The quote, bracket and dashes would break a database statement put together from text; the
    // name has to come back letter for letter.
    Read(Put, "/api/me", token, R"({"nick":"Анна'); --"})");
    Read(Post, "/api/snapshot", token, R"({"a":1})");
    Start();

    // The whole database file is searched, so a token stored in any table as plain text would be
    // found.
    EXPECT_EQ(ReadFile(folder.PathOf("data/server.db")).find(token), std::string::npos);
    EXPECT_EQ(PortalLogin("ann")["nickname"], "Анна'); --");
    const json login = Read(Post, "/api/auth/login", "", R"({"id":"x","platform_id":"2"})");
    EXPECT_EQ(login["user_numeric_id"], "2");
    EXPECT_EQ(Read(Get, "/api/snapshot", login["access_token"])["data"][0]["data"]["a"], 1);
    EXPECT_EQ(Ask(Get, "/api/snapshot", token).Status, 401);
}

TEST_P(Server, KeepsTheLastTwentySnapshotsOfEachPlayerAsSent) {
    schedule = {{"Spring Fair", TimeSpan::FromMinutes(-10), TimeSpan::FromMinutes(60)}};
    Start();
    const std::string ann = LogIn("ann");
    const std::string bob = LogIn("bob");
    // The page and the limit come back as texts in this list, while the mail list gives them as
    // numbers.
    EXPECT_EQ(Ask(Get, "/api/snapshot?limit=20&page=1", bob).Body, R"({"data":[],"total":0,"page":"1","limit":"20"})");
    // A number with this many digits, a huge exponent and uneven spacing would all change if the
    // save were parsed and written again. The check below looks for the very same text.
    Read(Post, "/api/snapshot", bob, R"({"z":0.10000000000000001, "a":1e300})");
    // An event's save is kept apart from the ordinary ones: the 22 saves that follow neither push
    // it out nor count it in.
    Read(Post, "/api/snapshot/event/Spring%20Fair", ann, R"({"n":-1})");
    for (int number = 1; number <= 22; ++number)
        Read(Post, "/api/snapshot", ann, json{{"n", number}}.dump());

    // The newest comes first. Of saves 1 to 22 the last twenty remain, so the list runs from 22
    // down to 3.
    const json list = Read(Get, "/api/snapshot?limit=20&page=1", ann);
    EXPECT_EQ(list["total"], 20);
    EXPECT_EQ(list["data"].front()["data"]["n"], 22);
    EXPECT_EQ(list["data"].back()["data"]["n"], 3);
    EXPECT_THAT(Ask(Get, "/api/snapshot", bob).Body, HasSubstr(R"({"z":0.10000000000000001, "a":1e300})"));
    EXPECT_EQ(Read(Get, "/api/snapshot/event/Spring%20Fair", ann)["data"]["n"], -1);
    EXPECT_EQ(Ask(Get, "/api/snapshot/event/Spring%20Fair", bob).Status, 404);
}

TEST_P(Server, GivesEachPlayerWithoutASaveOfAScheduledEventTheSeedFoldersAsHisFirst) {
    schedule = {{"Spring Fair", TimeSpan::FromMinutes(-10), TimeSpan::FromMinutes(60)}};
    // Both fairs have a seed file but only the spring one is scheduled, which shows that a file
    // alone doesn't make an event known.
    WriteFileAtomically(folder.PathOf("seeds/Spring Fair.json"), R"({"n":0})");
    WriteFileAtomically(folder.PathOf("seeds/Winter Fair.json"), R"({"n":0})");
    Start();
    const std::string ann = LogIn("ann");
    const std::string bob = LogIn("bob");
    const std::string spring = "/api/snapshot/event/Spring%20Fair";
    EXPECT_EQ(Read(Get, spring, ann)["data"]["n"], 0);
    Read(Post, spring, ann, R"({"n":1})");
    EXPECT_EQ(Read(Get, spring, ann)["data"]["n"], 1) << "his own from then on";
    EXPECT_EQ(Read(Get, spring, bob)["data"]["n"], 0);
    EXPECT_EQ(Ask(Get, "/api/snapshot/event/Winter%20Fair", ann).Status, 404) << "never scheduled";

    // The text breaks off in the middle. A new account is needed to see it, because ann's own save
    // would be answered without the seed.
    WriteFileAtomically(folder.PathOf("seeds/Spring Fair.json"), R"({"n":)");
    EXPECT_EQ(Ask(Get, spring, LogIn("cy")).Status, 500) << "a damaged seed is no empty save";
}

TEST_P(Server, ABadRequestIsRefusedAndChangesNothing) {
    const std::string token = LogIn("ann");
    // A parameter that was never set reads as 0.
    EXPECT_EQ(Read(Get, "/api/me/params/hard", token), json({{"name", "hard"}, {"value", 0}}));
    Read(Post, "/api/me/params", token, R"({"name":"hard","value":30})");
    // The value sent is added to what is there and the sum comes back: 30 and then -5 give 25.
    EXPECT_EQ(Read(Post, "/api/me/params", token, R"({"name":"hard","value":-5})")["value"], 25);

    // 100,000 arrays inside each other could exhaust the stack of a parser that calls itself for
    // each level. The server has to answer 400 and go on serving.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"b":1})";
    // The first two amounts are judged by their sum with the 25 already there: -26 would leave -1,
    // and 2147483647 would pass the largest 32-bit integer. The explicit length of 4 keeps the
    // zero byte and the "x" behind it in the body, which a plain C string would lose. The padded
    // "{}" is two bytes over MaxRequestBytes and gets 413 although its JSON is valid.
    const struct {
        HttpMethod Method;
        std::string Path, Body;
        int Status;
    } cases[] = {
        {Post, "/api/me/params", R"({"name":"hard","value":-26})", 400},
        {Post, "/api/me/params", R"({"name":"hard","value":2147483647})", 400},
        {Post, "/api/me/params", R"({"name":"hard","value":1.5})", 400},
        {Post, "/api/me/params", R"({"name":"hard","value":"1"})", 400},
        {Post, "/api/me/params", deep, 400},
        {Post, "/api/snapshot", "", 400},
        {Post, "/api/snapshot", "null", 400},
        {Post, "/api/snapshot", R"({"a":[1,2)", 400},
        {Post, "/api/snapshot", std::string("{}\0x", 4), 400},
        {Post, "/api/snapshot", "{}" + std::string(StandIn::MaxRequestBytes, ' '), 413},
        {Post, "/api/snapshot/event/", "{}", 400},
        {Post, "/api/snapshot/event/unscheduled", "{}", 404},
        {Get, "/api/snapshot?page=0", "", 400},
        {Get, "/api/me/params/%zz", "", 400},
        {Put, "/api/me", R"({"nick":""})", 400},
        {Delete, "/api/emails/1", "", 404},
        {Patch, "/api/emails/1", "", 404},
        {Get, "/api/ws", "", 400},
    };
    // The message shows just the start of a body, since some of them are huge.
    for (const auto& [method, path, body, status] : cases)
        EXPECT_EQ(Ask(method, path, token, body).Status, status) << path << " " << body.substr(0, 50);
    EXPECT_EQ(Ask(Post, "/api/snapshot", "", "{}").Status, 401);
    // A portal token is good for the handshake and the payments, not for the /api routes.
    EXPECT_EQ(Ask(Post, "/api/snapshot", PortalLogin("ann")["token"], "{}").Status, 401);

    // After all the refusals the balance is still 25, the other player has nothing and no snapshot
    // was stored.
    EXPECT_EQ(Read(Get, "/api/me/params/hard", token)["value"], 25);
    EXPECT_EQ(Read(Get, "/api/me/params/hard", LogIn("bob"))["value"], 0);
    EXPECT_EQ(Read(Get, "/api/snapshot", token)["total"], 0);
}

// The file is read at each request, so that it can be edited while the server runs.
TEST_P(Server, DatesEachPlayersOffersAtTheFirstAskingAndAgainWhenTheFileMovesThem) {
    // Hours count from a player's first asking. The clock starts at 12:00 on 3 March, so -1 gives
    // 11:00 that day, and 168 hours give 12:00 on 10 March.
    const auto plan = [&](const std::string& summerEnd) {
        WriteFileAtomically(folder.PathOf("offers.json"),
                            R"([{"id":24,"name":"Summer","start_hours":-1,"end_hours":)" + summerEnd +
                                R"(},{"id":22,"name":"Later","start_hours":2,"end_hours":3}])");
    };
    const auto offers = [&](const std::string& token) {
        std::vector<std::string> dates;
        const json list = Read(Get, "/api/temporary_contents?page=1&limit=100", token);
        for (const json& offer : list["data"])
            dates.push_back(fmt::format("{} {} {} {}", offer["id"].get<int>(), offer["name"].get<std::string>(),
                                        offer["started_at"].get<std::string>(), offer["ended_at"].get<std::string>()));
        return dates;
    };
    // No offers file exists yet, which means no offers and isn't an error.
    EXPECT_THAT(offers(LogIn("ann")), ElementsAre());

    plan("168");
    const std::string ann = LogIn("ann");
    EXPECT_THAT(offers(ann), ElementsAre("22 Later 2025-03-03T14:00:00Z 2025-03-03T15:00:00Z",
                                         "24 Summer 2025-03-03T11:00:00Z 2025-03-10T12:00:00Z"));
    // It is 17:00 after this. Ann keeps the dates of her first asking even over the restart, while
    // bob, who asks for the first time, gets 16:00 as his start.
    clock.Advance(TimeSpan::FromHours(5));
    Start();
    EXPECT_EQ(offers(LogIn("ann"))[1], "24 Summer 2025-03-03T11:00:00Z 2025-03-10T12:00:00Z");
    EXPECT_EQ(offers(LogIn("bob"))[1], "24 Summer 2025-03-03T16:00:00Z 2025-03-10T17:00:00Z");
    // Only the end of Summer changes, so that offer alone is dated again from 17:00: it runs from
    // 16:00 to 17:00 the next day. Later keeps its 14:00.
    plan("24");
    EXPECT_THAT(offers(LogIn("ann")), ElementsAre("22 Later 2025-03-03T14:00:00Z 2025-03-03T15:00:00Z",
                                                  "24 Summer 2025-03-03T16:00:00Z 2025-03-04T17:00:00Z"));

    // Offers set by hand stand in for those of the file, for this player alone. An empty list
    // means no offers rather than a return to the file, and bob still has his two.
    standIn->SetTemporaryOffers("ann", {{.Id = 23, .Name = "Set", .StartedAt = "a", .EndedAt = "b"}});
    EXPECT_THAT(offers(LogIn("ann")), ElementsAre("23 Set a b"));
    standIn->SetTemporaryOffers("ann", {});
    EXPECT_THAT(offers(LogIn("ann")), ElementsAre());
    EXPECT_EQ(Read(Get, "/api/temporary_contents", LogIn("bob"))["total"], 2);

    // The entry lacks its name and hours. A running server keeps what it read last, but a start
    // has nothing to fall back on and throws.
    WriteFileAtomically(folder.PathOf("offers.json"), R"([{"id":24}])");
    EXPECT_EQ(Read(Get, "/api/temporary_contents", LogIn("bob"))["total"], 2) << "a damaged file keeps the last offers";
    EXPECT_THROW(Start(), Error);
}

TEST_P(Server, TellsTheTimeAndTakesReportsWithoutAToken) {
    standIn->MoveClock(TimeSpan::FromDays(2));
    const HttpResponse time = Ask(Get, "/api/utils/serverTime");
    // The seconds are left open because the clock moves on with every poll.
    EXPECT_THAT(time.Body, testing::MatchesRegex(R"("2025-03-05T12:00:..Z")"));
    EXPECT_EQ(DateTime::ParseHttpDate(time.Headers.Find("date").value()).value().Day(), 5);

    Read(Post, "/api/exceptions", "", R"({"text":"oops"})");
    // The pattern covers method and path, so the GET of the time before it isn't counted.
    ASSERT_EQ(standIn->GetRequests("POST /api/*").size(), 1U);
    EXPECT_EQ(standIn->GetRequests("POST /api/exceptions")[0].Body, R"({"text":"oops"})");
}

TEST_P(Server, TurnsAwayOldVersionsAndBlockedPlayers) {
    const std::string token = LogIn("ann");
    standIn->SetMinimumVersion("1.10.0");
    // Parts are compared as numbers: 9 is less than 10, so 1.9.5 is too old for 1.10.0, though as
    // text it would come later. A missing last part counts as equal, and no version at all counts
    // as old.
    for (const auto& [version, status] : {std::pair{"1.9.5", 426}, {"", 426}, {"1.10", 200}, {"2.0.0-rc1", 200}})
        EXPECT_EQ(Ask(Get, std::string("/api/me/clients_compatible?platform=A&version=") + version, token).Status,
                  status);

    standIn->SetBlocked("ann");
    const std::string refusal = R"({"code":"user has been blocked","error":{"user_id":"1"}})";
    // The handshake reports the block inside a 200 answer, with the server's refusal as text in
    // its message. The login and the other routes refuse directly, and a token given out before
    // the block doesn't help.
    EXPECT_EQ(Handshake("ann"), json({{"code", 403}, {"message", "Failed handshake: " + refusal}}));
    EXPECT_EQ(Ask(Post, "/api/auth/login", "", R"({"id":"","platform_id":"1"})").Body, refusal);
    EXPECT_EQ(Ask(Get, "/api/events", token).Status, 403);
}

TEST_P(Server, APaymentIsCompletedOnceAndOnlyByItsOwner) {
    const std::string ann = PortalLogin("ann")["token"];
    const json payment = Read(Post, "/portal/payments", ann,
                              R"({"sku_id":"3","name":"Gems","price":499,"image_url":"","description":""})");
    EXPECT_EQ(payment["next_step"], "put");
    // The next step named in the answer is the last part of the path that completes the payment.
    const std::string put = "/portal/payments/" + payment["payment_id"].get<std::string>() + "/put";
    // The wrong player gets 404, as if the payment didn't exist, and his try doesn't use it up:
    // the owner's still succeeds, and a second one gets 409.
    EXPECT_EQ(Ask(Post, put, PortalLogin("bob")["token"]).Status, 404);
    EXPECT_EQ(Ask(Post, put, ann).Status, 200);
    EXPECT_EQ(Ask(Post, put, ann).Status, 409);
}

TEST_P(Server, StorageTagsFilesByContentAndHasNoWayOut) {
    const std::string path = "/art/a%20cake.png";
    const HttpResponse first = Ask(Get, path);
    EXPECT_EQ(first.Body, "cake");
    const HttpRequest check{Head, path, {{"If-None-Match", first.Headers.Find("etag").value()}}};
    EXPECT_EQ(Fetch(check).Status, 304);
    // The new text is as long as the old one, so a tag made from the file's size would not notice
    // the change. The answer to a HEAD has no body even when the file did change.
    WriteFileAtomically(folder.PathOf("storage/art/a cake.png"), "tart");
    const HttpResponse changed = Fetch(check);
    EXPECT_EQ(changed.Status, 200);
    EXPECT_EQ(changed.Body, "");

    // This file lies next to the storage folder and its name begins with the folder's, so
    // comparing the beginnings of the paths would not tell the two apart.
    const std::string secret = folder.PathOf("storage-secret");
    WriteFileAtomically(secret, "secret");
    ASSERT_EQ(symlink(secret.c_str(), folder.PathOf("storage/link").c_str()), 0);
    // An encoded "../", an absolute path, a link that leads out of the folder, and two folders,
    // which aren't files: all look like a missing file.
    for (const std::string& escape :
         std::vector<std::string>{"/%2e%2e%2fstorage-secret", "/" + secret, "/link", "/art", "/"})
        EXPECT_EQ(Ask(Get, escape).Status, 404) << escape;
    EXPECT_EQ(Ask(Put, path).Status, 405);
}

TEST_P(Server, ANewLoginStopsTheOlderSocketButAReconnectDoesNot) {
    const std::string token = LogIn("ann");
    const auto bystander = Authorize(LogIn("bob"));
    const auto first = Authorize(token);
    const auto reconnected = Authorize(token);
    // A full request passes before the look at the first socket, which gives a wrongly sent
    // message time to arrive.
    Read(Get, "/api/emails", token);
    EXPECT_THAT(first->Events, ElementsAre("open", Complete));

    // A new login makes a new token. The open socket is told so, and the old token no longer
    // authorises: the server closes with PolicyViolation instead of confirming. Bob's socket hears
    // nothing of it.
    LogIn("ann");
    Await(*reconnected, 3);
    EXPECT_THAT(reconnected->Events, ElementsAre("open", Complete, Replaced));
    EXPECT_THAT(Authorize(token)->Events, ElementsAre("open", "close: PolicyViolation"));
    EXPECT_THAT(bystander->Events, ElementsAre("open", Complete));
}

TEST_P(Server, ASocketMayBeReplacedFromItsOwnEventAndMayOutliveItsNetwork) {
    const auto watched = Authorize(LogIn("ann"));
    std::optional<WatchedSocket> next;
    // The handler destroys the very socket that is raising the event and opens another on the same
    // network, so neither may touch the old socket once the handler returns.
    watched->Socket->OnClose.Add(watched.get(), [&] {
        watched->Socket.reset();
        next.emplace(*network, "ws" + address.substr(4) + "/api/ws");
    });
    standIn->DropSockets();
    RunUntil([&] { return next && !next->Events.empty(); });
    EXPECT_THAT(watched->Events, ElementsAre("open", Complete, "close: Away"));

    // The socket now outlives its network. Sending has to do nothing, and no further event may
    // come.
    network.reset();
    next->Socket->Send("into the void");
    EXPECT_THAT(next->Events, ElementsAre("open"));
}

TEST_P(Server, PlannedFaultsReachTheClientAndOnlySpoiltAnswersDoTheWork) {
    const std::string token = LogIn("ann");
    const auto upload = [&](Fault fault) {
        // Planned for a single request, so it is used up by the upload on the next line.
        standIn->Fail("POST /api/snapshot", fault, 1);
        return Ask(Post, "/api/snapshot", token, "{}");
    };
    EXPECT_EQ(upload(Fault::Status(503)).GetErrorText(), "HTTP 503");
    const HttpResponse garbage = upload(Fault::Garbage());
    // The garbage arrives with a status of success, so a client can't rely on the status and has
    // to check the body.
    EXPECT_TRUE(garbage.Succeeded() && !json::accept(garbage.Body));
    EXPECT_TRUE(upload(Fault::CutBody()).IsConnectionError());
    EXPECT_TRUE(upload(Fault::Delay(0.05)).Succeeded());
    // Four uploads were sent and two are on record, so a planned fault can take the place of the
    // work as well as of the answer.
    EXPECT_EQ(Read(Get, "/api/snapshot", token)["total"], 2);

    // Planned on the GET route, the fault hits the opening and the socket never opens. Planned on
    // the WS route, it hits after the opening: the socket opens and is closed once the
    // authorisation is sent.
    standIn->Fail("GET /api/ws", Fault::Status(500), 1);
    EXPECT_THAT(Open()->Events, ElementsAre(StartsWith("error: ")));
    standIn->Fail("WS /api/ws", Fault::Status(500), 1);
    EXPECT_THAT(Authorize(token)->Events, ElementsAre("open", "close: Away"));
}

// Faults planned by hand, from a file: a status for as many requests as asked, and nothing planned from a bad file.
TEST_P(Server, FaultsOfAFileFailTheirRouteAsManyTimesAsTheySay) {
    const std::string token = LogIn("ann");
    const auto change = [&] { return Ask(Post, "/api/me/params", token, R"({"name":"gems","value":5})").Status; };
    // Unfinished JSON, an entry without a status, a status that is none, and a count of zero. The
    // last file begins with a good entry, so the 200 below shows that nothing is planned before
    // the whole file has been read.
    for (const char* bad : {"{", R"([{"route":"POST /api/me/params"}])", R"([{"route":"*","status":42}])",
                            R"([{"route":"POST /api/me/params","status":500},{"route":"*","status":500,"times":0}])"})
        EXPECT_THROW(PlanFaults(*standIn, bad), Error) << bad;
    EXPECT_EQ(change(), 200) << "a bad file plans nothing";

    PlanFaults(*standIn,
               R"([{"route":"POST /api/me/params","status":500,"times":2},{"route":"GET /api/me/*","status":404}])");
    EXPECT_EQ(change(), 500);
    EXPECT_EQ(change(), 500);
    EXPECT_EQ(change(), 200);
    // An entry without "times" counts for one request, so the same path answers normally on the
    // next line.
    EXPECT_EQ(Ask(Get, "/api/me/params/gems", token).Status, 404);
    // Two of the changes got through, one before the faults and one after them, at 5 each.
    EXPECT_EQ(Read(Get, "/api/me/params/gems", token)["value"], 10);

    // Each file replaces the faults planned before, so an empty one cancels them, and so does one that doesn't read.
    for (const char* cancelling : {"[]", "{"}) {
        // Five failures are planned and one is used, so a 200 afterwards means the other four were
        // cancelled. One of the two files throws and the other doesn't, and either outcome is
        // accepted here.
        PlanFaults(*standIn, R"([{"route":"POST /api/me/params","status":500,"times":5}])");
        EXPECT_EQ(change(), 500);
        try {
            PlanFaults(*standIn, cancelling);
        } catch (const Error&) {
        }
        EXPECT_EQ(change(), 200) << cancelling;
    }
}

TEST_P(Server, SilenceTimesOutButAnIdleSocketStaysOpen) {
    // Short timeouts keep the test quick. The first socket is opened before the faults are
    // planned, so it stays healthy and quiet while the requests around it time out.
    Start({.ConnectSeconds = 0.5, .StallSeconds = 0.5});
    const auto idle = Open();
    standIn->Fail("*", Fault::Silence());
    EXPECT_EQ(Ask(Get, "/api/utils/serverTime").ConnectionError, "Request timeout");
    EXPECT_THAT(Open()->Events, ElementsAre(HasSubstr("timeout")));
    standIn->ClearFaults();
    // The answer would come after 60 seconds, long after the half second of patience, so a slow
    // answer ends like none at all.
    standIn->Fail("*", Fault::Delay(60));
    EXPECT_EQ(Ask(Get, "/api/utils/serverTime").ConnectionError, "Request timeout");

    EXPECT_FALSE(network->HasPendingRequests());
    EXPECT_THAT(idle->Events, ElementsAre("open"));
}

// The ids of a mail list, or of what it says was wrong.
std::vector<int> MailIds(const json& list) {
    std::vector<int> ids;
    // On a const json, a missing key is undefined with [] but throws with at, so an error answer
    // without "data" fails the test clearly.
    for (const json& mail : list.at("data"))
        ids.push_back(mail.at("id"));
    return ids;
}

TEST_P(Server, EveryNewAccountGetsTheWelcomeMailsAndEachMailPaysOnceOnlyToItsOwner) {
    // The path has to be set before the restart, since that is when the server reads it.
    mails = folder.PathOf("mails.json");
    WriteFileAtomically(mails, R"([{"title":"HELLO","text":"A%B"},{"title":"GIFT","text":"T","rewards":"Hard-20"}])");
    Start();
    const std::string ann = LogIn("ann");
    const std::string bob = LogIn("bob");
    const json list = Read(Get, "/api/emails", ann);
    EXPECT_EQ(list, json::parse(R"({"data":[{"id":1,"title":"HELLO","text":"A%B","rewards":""},
        {"id":2,"title":"GIFT","text":"T","rewards":"Hard-20"}],"total":2,"page":1,"limit":100})"));
    // Mail ids run on over all players: ann has 1 and 2, bob 3 and 4, and the mail sent next gets
    // 5.
    EXPECT_EQ(MailIds(Read(Get, "/api/emails", bob)), (std::vector{3, 4}));
    const std::int64_t late = standIn->SendMail("ann", {.Title = "LATE", .Text = "", .Rewards = "Soft-5"});
    EXPECT_EQ(late, 5);

    Read(Patch, "/api/emails/1", ann);
    // Asking for another player's reward gives 404 and leaves it unclaimed, so its owner can still
    // take it, once.
    EXPECT_EQ(Ask(Get, "/api/emails/2/rewards", bob).Status, 404);
    Read(Get, "/api/emails/2/rewards", ann);
    EXPECT_EQ(Ask(Get, "/api/emails/2/rewards", ann).Status, 409);
    // Mail 2 was never marked as read, but claiming its reward did that too.
    EXPECT_EQ(MailIds(Read(Get, "/api/emails?read=true", ann)), (std::vector{1, 2}));
    EXPECT_EQ(MailIds(Read(Get, "/api/emails?got_rewards=true", ann)), (std::vector{2}));
    EXPECT_EQ(MailIds(Read(Get, "/api/emails?read=true&got_rewards=true", ann)), (std::vector{2}));

    Read(Delete, "/api/emails/1", ann);
    // A deleted mail, another player's, an unknown id and one that isn't a number all look the
    // same from outside.
    for (const auto& [method, path] : {std::pair{Delete, "/api/emails/1"},
                                       {Patch, "/api/emails/1"},
                                       {Get, "/api/emails/1/rewards"},
                                       {Patch, "/api/emails/3"},
                                       {Delete, "/api/emails/99"},
                                       {Patch, "/api/emails/x"}})
        EXPECT_EQ(Ask(method, path, ann).Status, 404) << path;
    Start();
    // The restart brings neither the deleted mail back nor the welcome mails a second time. A new
    // account goes on with 6 and 7, so no id is used again.
    EXPECT_EQ(MailIds(Read(Get, "/api/emails", LogIn("ann"))), (std::vector{2, 5}));
    EXPECT_EQ(MailIds(Read(Get, "/api/emails", LogIn("carl"))), (std::vector{6, 7}));
}

TEST_P(Server, AClaimWhoseAnswerIsLostIsTakenAllTheSame) {
    const std::string token = LogIn("ann");
    standIn->SendMail("ann", {.Title = "GIFT", .Text = "T", .Rewards = "Hard-20"});
    // The cut hits the answer and not the claim: the reward is taken although the client sees a
    // broken connection. Trying again gives 409, so the list filtered by got_rewards is where a
    // client can learn that its claim counted.
    standIn->Fail("GET /api/emails/*", Fault::CutBody(), 1);
    EXPECT_TRUE(Ask(Get, "/api/emails/1/rewards", token).IsConnectionError());
    EXPECT_EQ(Ask(Get, "/api/emails/1/rewards", token).Status, 409);
    EXPECT_EQ(MailIds(Read(Get, "/api/emails?got_rewards=true", token)), (std::vector{1}));
}

TEST(StandIn, AMailFileThatDoesNotReadStopsTheStart) {
    const TemporaryFolder folder;
    const VirtualClock clock;
    // A title that isn't a text, JSON that breaks off, and a mail without a title. A path to a
    // file that doesn't exist stops the start as well, unlike an empty path, which the other tests
    // use for no mails.
    for (const char* text : {"[{\"title\":1}]", "{\"title\":", "[{\"text\":\"no title\"}]"}) {
        WriteFileAtomically(folder.PathOf("mails.json"), text);
        EXPECT_THROW(StandIn(clock, {.MailsPath = folder.PathOf("mails.json")}), Error) << text;
    }
    EXPECT_THROW(StandIn(clock, {.MailsPath = folder.PathOf("none.json")}), Error);
}

TEST(StandIn, ADamagedDatabaseStopsTheStartAndIsLeftAlone) {
    const TemporaryFolder folder;
    const VirtualClock clock;
    WriteFileAtomically(folder.PathOf("server.db"), "what is left of a database");
    EXPECT_THROW(StandIn(clock, {.DataPath = folder.GetPath()}), Error);
    // The file must keep its bytes, so that whatever is left in it can still be rescued.
    EXPECT_EQ(ReadFile(folder.PathOf("server.db")), "what is left of a database");
}

} // namespace
} // namespace tillside

namespace tillside {
namespace {

// A fair that began ten minutes ago and lasts an hour.
class LiveEventServer : public Server {
protected:
    void SetUp() override {
        // Set before the base SetUp, which starts the server and hands it the schedule.
        schedule = {{"fair", TimeSpan::FromMinutes(-10), TimeSpan::FromMinutes(60)}};
        Server::SetUp();
    }

    json Entered(const std::string& token) { return Read(Get, "/api/events/entered", token)["data"]; }
    json Results(const std::string& token) { return Read(Get, "/api/events/rewards", token)["data"]; }
    // The points are put into the body as raw JSON, so that a test can send 12.0, null or a quoted
    // number.
    int Points(const std::string& token, std::string points) {
        return Ask(Patch, "/api/events/fair/rooms/points", token, R"({"Points":)" + points + "}").Status;
    }
};

// A fixture derived from Server is a suite of its own, and its tests run over the transports only
// with this second instantiation.
INSTANTIATE_TEST_SUITE_P(Over, LiveEventServer, testing::Values(Transport::Sockets, Transport::Direct),
                         [](const auto& info) { return info.param == Transport::Sockets ? "Sockets" : "Direct"; });

TEST_P(LiveEventServer, AnEventsRoomCountsWholePointsAndMilestonesUntilItsEnd) {
    const std::string ann = LogIn("ann");
    const DateTime start = clock.UtcNow() - TimeSpan::FromMinutes(10);
    const json events = Read(Get, "/api/events", ann);
    EXPECT_EQ(events["total"], 1);
    EXPECT_TRUE(events["limit"].is_number_integer());
    EXPECT_EQ(events["data"][0]["name"], "fair");
    EXPECT_EQ(events["data"][0]["start_at"], start.Format("yyyy-MM-ddTHH:mm:ssZ"));
    EXPECT_EQ(events["data"][0]["is_entered"], false);
    EXPECT_EQ(Points(ann, "5"), 409) << "not joined";

    Read(Post, "/api/events/fair/rooms", ann);
    // Written with a fraction of zero it is still a whole number and is taken; 2.5 is not.
    EXPECT_EQ(Points(ann, "12.0"), 200);
    for (const char* bad : {"-1", "2.5", R"("7")", "null"})
        EXPECT_EQ(Points(ann, bad), 400) << bad;
    Read(Patch, "/api/events/fair/rooms/milestones", ann, R"({"Milestones":2})");
    // A refused count leaves the earlier 2 in place, as the list of entered events shows after the
    // second joining.
    EXPECT_EQ(Ask(Patch, "/api/events/fair/rooms/milestones", ann, R"({"Milestones":256})").Status, 400);
    Read(Post, "/api/events/fair/rooms", ann);
    EXPECT_EQ(Entered(ann), json::parse(R"([{"id":1,"name":"fair","milestones":2,"points":12}])"))
        << "joining again keeps what was there";

    const json room = Read(Get, "/api/events/fair/rooms", ann);
    EXPECT_EQ(room["me"]["points"], 12);
    EXPECT_FALSE(room["me"]["name"].get<std::string>().empty());
    ASSERT_EQ(room["data"].size(), 50u);
    EXPECT_GE(room["data"][0]["points"], room["data"][49]["points"]);
    // The page holds 50 players, best first, and even its last one has more than 12 points, so ann
    // has to be found under "me" and not in the list.
    EXPECT_GT(room["data"][49]["points"], 12) << "a newcomer to a busy room is outside its page";
    EXPECT_THAT(Results(ann), testing::IsEmpty()) << "results come with the end";
    EXPECT_EQ(Ask(Post, "/api/events/fair/rewards", ann).Status, 409);

    // The fair began 10 minutes ago and lasts 60, so 50 are left and 51 lead past its end.
    clock.Advance(TimeSpan::FromMinutes(51));
    EXPECT_EQ(Points(ann, "3"), 409);
    // While results are held, the ended event gives none, as if they were still being worked out.
    standIn->HoldEventResults();
    EXPECT_THAT(Results(ann), testing::IsEmpty());
    standIn->HoldEventResults(false);
    const json results = Results(ann);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["event_name"], "fair");
    EXPECT_EQ(results[0]["milestones"], 2);
    EXPECT_EQ(results[0]["points"], 12);
    // The position counts the whole room, so it can be beyond the 50 of the page.
    EXPECT_EQ(results[0]["position"], 61);

    EXPECT_EQ(Ask(Post, "/api/events/fair/rewards", LogIn("bob")).Status, 409) << "never joined";
    EXPECT_EQ(Ask(Post, "/api/events/nowhere/rewards", ann).Status, 404);
    EXPECT_EQ(Ask(Post, "/api/events/fair/rewards", ann).Status, 200);
    EXPECT_EQ(Ask(Post, "/api/events/fair/rewards", ann).Status, 409) << "claimed once";
    // Claiming closes the matter: the event leaves both the results and the list of entered
    // events.
    EXPECT_THAT(Results(ann), testing::IsEmpty());
    EXPECT_THAT(Entered(ann), testing::IsEmpty());
}

TEST(EventScheduleFile, GivesEachEventItsNameStartAndLengthAndRefusesAnythingElse) {
    const std::vector<ScheduledEvent> schedule = ReadSchedule(
        R"({"events": [{"name": "fair", "start_minutes": -1, "length_minutes": 6},
                       {"name": "regatta", "start_minutes": 90.5, "length_minutes": 1440}]})");
    ASSERT_EQ(schedule.size(), 2u);
    EXPECT_EQ(schedule[0].Name, "fair");
    EXPECT_EQ(schedule[0].Start.TotalMinutes(), -1);
    EXPECT_EQ(schedule[0].Length.TotalMinutes(), 6);
    EXPECT_EQ(schedule[1].Name, "regatta");
    // Minutes may have a fraction, and may be negative for an event that has already begun. 1440
    // of them make the one day checked below.
    EXPECT_EQ(schedule[1].Start.TotalMinutes(), 90.5);
    EXPECT_EQ(schedule[1].Length.TotalDays(), 1);
    // Empty text, no list of events, an event without its times, and a list that is a number: none
    // of them is taken for an empty schedule.
    for (const char* damaged : {"", "{}", R"({"events": [{"name": "fair"}]})", R"({"events": 3})"})
        EXPECT_THROW(ReadSchedule(damaged), Error) << damaged;
}

TEST_P(LiveEventServer, AScheduledNameKeepsTheDatesOfItsFirstRun) {
    const std::string before = Read(Get, "/api/events", LogIn("ann"))["data"][0]["end_at"];
    clock.Advance(TimeSpan::FromDays(3));
    // The fair has the same offsets as before. Counted from the new start it would run again, but
    // its dates were fixed at the first one, so its end stays three days in the past.
    schedule = {{"fair", TimeSpan::FromMinutes(-10), TimeSpan::FromMinutes(60)},
                {"regatta", TimeSpan::FromDays(4), TimeSpan::FromDays(1)}};
    Start();
    const json events = Read(Get, "/api/events", LogIn("ann"))["data"];
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["end_at"], before);
    // Four days after the first start, with three gone by, is one day from now.
    EXPECT_EQ(events[1]["start_at"], (clock.UtcNow() + TimeSpan::FromDays(1)).Format("yyyy-MM-ddTHH:mm:ssZ"))
        << "counted from the first start, three days ago";
}

} // namespace
} // namespace tillside
