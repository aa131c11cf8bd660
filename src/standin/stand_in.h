#pragma once

#include "engine/base/date_time.h"
#include "engine/net/http.h"
#include "standin/handlers/event_schedule.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tillside {

class IClock;
class ISocketPeer;
struct Mail;

struct StandInOptions {
    // The folder of its database, which it creates and locks. With none, the data lives in memory.
    std::string DataPath = {};
    // The folder whose files the storage host serves. With none, it has no files.
    std::string StorageRoot = {};
    // A JSON file of the mails that every new account gets: [{title, text, rewards}]. With none, it gets none.
    std::string MailsPath = {};
    // Makes the tokens repeatable, and so guessable: for tests only.
    std::optional<std::uint64_t> Seed = {};
    // The temporary offers that it runs, timed from each player's first request (docs/server.md). With none, there are
    // no offers.
    std::string OffersPath = {};
    // Whether GetRequests keeps a list, which grows without bound.
    bool RecordRequests = false;
    // The live events, from its first start on.
    std::vector<ScheduledEvent> Schedule = {};
    // A folder of first saves of events, one `<event>.json` each: a player who has no snapshot of a scheduled event
    // is given that file's as his first (docs/server.md). With none, every player starts an event without one.
    std::string EventSeedsPath = {};
};

// An offer as the server runs it for one player. Dates are "yyyy-MM-ddTHH:mm:ssZ".
struct TemporaryOffer {
    int Id = 0;
    std::string Name;
    std::string StartedAt;
    std::string EndedAt;
};

// A way for a route to go wrong.
struct Fault {
    enum class Kind { Status, Garbage, Answer, CutBody, Silence, Delay };

    Kind What = Kind::Status;
    int Code = HttpStatus::InternalServerError;
    double Seconds = 0;
    std::string Body = {};

    // These four change nothing on the server.
    static Fault Status(int code) { return {.Code = code}; }
    static Fault Garbage() { return {.What = Kind::Garbage}; }
    // A well-formed answer that is wrong, such as an empty list where there are entries.
    static Fault Answer(std::string json) { return {.What = Kind::Answer, .Body = std::move(json)}; }
    static Fault Silence() { return {.What = Kind::Silence}; }
    // These two do the work, and then spoil the answer.
    static Fault CutBody() { return {.What = Kind::CutBody}; }
    static Fault Delay(double seconds) { return {.What = Kind::Delay, .Seconds = seconds}; }
};

// An answer, and how the transport is to deliver it.
struct StandInReply {
    enum class Delivery { Whole, Cut, Never };

    HttpResponse Response;
    Delivery How = Delivery::Whole;
    double DelaySeconds = 0;
};

// The game server, the storage host and the portal in one object, as docs/server.md describes them. It has no
// transport of its own (see LoopbackServer and DirectNetwork), and may be called from any thread.
class StandIn {
public:
    static constexpr int Always = -1;
    static constexpr std::size_t MaxRequestBytes = std::size_t{8} << 20;

    // Throws Error when the data folder is unwritable, in use or damaged.
    explicit StandIn(const IClock& clock, const StandInOptions& options = {});
    ~StandIn();

    // For transports. A request's Url is its path and query; the status 101 accepts a WebSocket.
    StandInReply Handle(const HttpRequest& request);
    void SocketOpened(ISocketPeer& peer);
    void SocketReceived(ISocketPeer& peer, const std::string& text);
    void SocketClosed(ISocketPeer& peer);

    // For tests; none of what follows can be reached over the network.
    // A route is a method and a path without the query, "GET /api/snapshot", and may end in "*".
    // "GET /api/ws" is the opening of a socket. "WS /api/ws" is a message on one: a status closes it, a delay is void.
    void Fail(std::string route, Fault fault, int times = Always);
    void ClearFaults();
    void DropSockets();
    // Puts the server's date ahead of the clock that it was given.
    void MoveClock(TimeSpan span);
    // Creates the portal account if it is new, and gives its numeric id.
    std::int64_t SetBlocked(const std::string& account, bool blocked = true);
    void SetMinimumVersion(std::string version);
    // Creates the portal account if it is new, and gives the mail's id.
    std::int64_t SendMail(const std::string& account, const Mail& mail);
    // Schedules more live events, counted from the first start, as a new start with them would.
    void ScheduleEvents(const std::vector<ScheduledEvent>& schedule);
    // While held, the results of ended events are not reported yet.
    void HoldEventResults(bool held = true);
    // Runs these offers for the account, creating it if it is new, in place of those of the offers file.
    void SetTemporaryOffers(const std::string& account, const std::vector<TemporaryOffer>& offers);

    // The HTTP requests seen on a route, oldest first.
    std::vector<HttpRequest> GetRequests(std::string_view route = "*") const;
    void ClearRequests();

private:
    struct Services;
    struct PlannedFault {
        std::string Route;
        Fault What;
        int Times;
    };

    std::optional<Fault> TakeFault(std::string_view route);

    mutable std::mutex _mutex;
    std::unique_ptr<Services> _services;
    std::vector<PlannedFault> _faults;
    bool _recording;
    std::vector<HttpRequest> _requests;
};

} // namespace tillside
