/*
 * Checks the requests that ServerApi puts on the wire and how the queues and the connection check
 * behave around them. A call returns a task, Await polls the network until that task is done, and
 * Seen lists what the server recorded in the meantime. Requests of one HTTP method go out one
 * after another, while those of other methods may pass them. ConnectionSystem reports through its
 * Connected event and takes its time from the Date header of the answer.
 */
#include "online/rest/server_records.h"
#include "online/time/connection_system.h"
#include "wire.h"

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(Wire, EveryRouteHasItsMethodPathAndBody) {
    // The rows also fix rounding and escaping: -2.5 is sent as -3, points of 12.7 as 12, and the
    // space and braces of an event name as percent codes. A mail filter that is false is left out
    // of the query.
    const struct {
        std::function<ServerApi::Reply()> Call;
        std::string Line;
        // A row without a body expects none, as the empty default is compared too.
        std::string Body = {};
    } cases[] = {
        {[&] { return api.SendVersionCheckRequest("1.2.0", "Android"); },
         "GET /api/me/clients_compatible?platform=Android&version=1.2.0"},
        {[&] { return api.RequestChangeNickname("Ann"); }, "PUT /api/me", R"({"nick":"Ann"})"},
        {[&] { return api.SendExceptionEvent({ExceptionType::InitLevelUiExc, "why", "{}"}); }, "POST /api/exceptions",
         R"({"snapshot":["{}"],"text":"why","type":"InitLevelUiExc"})"},
        {[&] { return api.SendRemoteParamChange("hard", -2.5); }, "POST /api/me/params",
         R"({"name":"hard","value":-3})"},
        {[&] { return api.RequestMailsList(); }, "GET /api/emails"},
        {[&] { return api.RequestMailsList(false, true); }, "GET /api/emails?got_rewards=true"},
        {[&] { return api.RequestMailsList(true, true); }, "GET /api/emails?read=true&got_rewards=true"},
        {[&] { return api.RequestSetMailRead(42); }, "PATCH /api/emails/42"},
        {[&] { return api.RequestSetMailRewardObtained(42); }, "GET /api/emails/42/rewards"},
        {[&] { return api.RequestMailDelete(42); }, "DELETE /api/emails/42"},
        {[&] { return api.JoinToEvent("Big {Fair}"); }, "POST /api/events/Big%20%7BFair%7D/rooms"},
        {[&] { return api.IncrementEventMilestones("Fair", 200); }, "PATCH /api/events/Fair/rooms/milestones",
         R"({"Milestones":200})"},
        {[&] { return api.IncrementEventPoints("Fair", 12.7); }, "PATCH /api/events/Fair/rooms/points",
         R"({"Points":12})"},
        {[&] { return api.RequestClaimEventRewards("Fair"); }, "POST /api/events/Fair/rewards"},
    };
    for (const auto& [call, line, body] : cases) {
        server.ClearRequests();
        Await(call());
        // An assertion that stops the test, because the next line reads the first request without
        // checking that it exists.
        ASSERT_THAT(Seen(), ElementsAre(line));
        EXPECT_EQ(server.GetRequests()[0].Body, body) << line;
    }
}

TEST_F(Wire, AnEventNameThatWouldChangeThePathIsNotSent) {
    // A slash would add a path segment, a question mark or hash would cut the path short, dots
    // would be resolved away, and a line break would split the request line.
    for (const char* name : {"a/b", "a?b", "a#b", "..", ".", "", "a\nb"})
        EXPECT_EQ(Await(api.SendEventSnapShot("{}", name)).ResultType, ServerRequestResult::Error) << name;
    EXPECT_THAT(Seen(), IsEmpty());
}

TEST_F(Wire, RequestsOfOneMethodWaitTheirTurnAndOthersPass) {
    server.Fail("GET /api/utils/serverTime", Fault::Delay(0.5));
    const auto slow = api.GetServerTime();
    const auto behind = api.RequestEvents();
    // Set after both GET calls. The one still waiting in the queue goes out without the token all
    // the same, so its headers are those of the moment it was asked for; the later POST carries
    // the token.
    api.SetAccessToken("later");

    const ServerRequestResultData refused = Await(api.SendMainSnapShot("{}"));
    EXPECT_THAT(refused.Text, HasSubstr("code"));
    // The slow answer may already have come on a busy machine; only if it has not must the second
    // GET still be held back.
    EXPECT_TRUE(slow.IsDone() || server.GetRequests("GET /api/events").empty());

    EXPECT_FALSE(Await(behind).Succeeded());
    EXPECT_TRUE(slow.GetResult().Succeeded());
    EXPECT_EQ(server.GetRequests("GET /api/events").at(0).Headers.Find("Authorization"), std::nullopt);
    EXPECT_EQ(server.GetRequests("POST /api/snapshot").at(0).Headers.Find("Authorization"), "Bearer later");
}

// Asks again as soon as the first answer resumes it, and throws when the second does. The
// reference must stay valid until the coroutine ends, which Await sees to.
Task<> AskTwice(ServerApi& api) {
    co_await api.GetServerTime();
    co_await api.GetServerTime();
    throw Error("The listener fails");
}

TEST_F(Wire, AQueueOutlivesAListenerThatAsksAgainAndThenFails) {
    EXPECT_THROW(Await(AskTwice(api)), Error);
    EXPECT_TRUE(Await(api.GetServerTime()).Succeeded());
    // Two requests from the failing task and one after it, which shows that the queue still moves.
    EXPECT_EQ(Seen().size(), 3u);
}

TEST_F(Wire, TheConnectionCheckFailsWithoutAnAnswer) {
    settings.Host = "http://127.0.0.1:1/";
    const auto check = scope.Create<ConnectionSystem>();
    std::vector<bool> outcomes;
    check->Connected.Add(check.get(), [&](bool connected) { outcomes.push_back(connected); });
    Await(check->RunCheckConnection(true));
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(Wire, TheConnectionCheckTakesOnlyAWellFormedDate) {
    struct DatedHost final : INetwork {
        // The answer is ready at once, with no socket involved, so a check has finished when its
        // call returns and the loop below needs no Await.
        Task<HttpResponse> Send(HttpRequest) override { co_return {.Status = 200, .Headers = {{"Date", Date}}}; }
        std::unique_ptr<WebSocket> OpenWebSocket(const std::string&) override { return nullptr; }
        void Poll() override {}
        bool HasPendingRequests() const override { return false; }
        std::string Date;
    } host;
    Container dated(&scope);
    dated.BindInstance<INetwork>(host);
    dated.Build();
    const auto check = dated.Create<ConnectionSystem>();
    std::vector<bool> outcomes;
    check->Connected.Add(check.get(), [&](bool connected) { outcomes.push_back(connected); });

    // The first date is a day and a second after the epoch, which gives 86401. The second is well
    // formed but comes with setTime false, and the third is no date; both report false and leave
    // the time as it was.
    for (const auto& [date, setTime] : {std::pair{"Fri, 02 Jan 1970 00:00:01 GMT", true},
                                        {"Sat, 03 Jan 1970 00:00:00 GMT", false},
                                        {"yesterday", true}}) {
        host.Date = date;
        check->RunCheckConnection(setTime);
    }
    EXPECT_THAT(outcomes, ElementsAre(true, false, false));
    EXPECT_EQ(check->ServerTime().ToUnixSeconds(), 86401);
}

} // namespace
} // namespace tillside
