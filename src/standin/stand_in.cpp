/*
 * Answers HTTP requests and socket messages from services that share one database, and spoils
 * chosen answers as planned. Handle records a request, takes the first planned fault that covers
 * its route, and lets Services dispatch it by path within one transaction. A socket message goes
 * through SocketReceived to the hub instead, with faults from the same list. Each public method
 * holds the one mutex throughout, so calls run one at a time. The private code relies on that lock
 * and must not call back into a public method, because the mutex is not recursive.
 */
#include "standin/stand_in.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/database.h"
#include "standin/handlers/accounts.h"
#include "standin/handlers/call.h"
#include "standin/handlers/game_server.h"
#include "standin/handlers/mail_room.h"
#include "standin/handlers/portal.h"
#include "standin/handlers/schema.h"
#include "standin/handlers/server_clock.h"
#include "standin/handlers/socket_hub.h"
#include "standin/handlers/storage_host.h"
#include "standin/handlers/temporary_offers.h"

#include <algorithm>

namespace tillside {
namespace {

constexpr std::string_view SocketMessageRoute = "WS /api/ws";
constexpr const char* GarbageText = "<html>{\"data\":[ not what was asked for";

// "GET" with the Url "/api/snapshot?a=1" gives "GET /api/snapshot". Without a "?", find returns
// npos and substr keeps the whole Url.
std::string RouteOf(const HttpRequest& request) {
    return fmt::format("{} {}", ToString(request.Method), request.Url.substr(0, request.Url.find('?')));
}

bool Covers(std::string_view pattern, std::string_view route) {
    return pattern.ends_with('*') ? route.starts_with(pattern.substr(0, pattern.size() - 1)) : route == pattern;
}

} // namespace

// A damaged database stops the start. Going on with an empty one would tell the game that the player has no save,
// and it would begin anew over its local copy.
struct StandIn::Services {
    // Without a data path Folder is null and the database lives in memory. The callback given to
    // Players uses Mailroom, which is built after it, so it may run only once Mailroom exists.
    Services(const IClock& clock, const StandInOptions& options)
        : EventSeedsPath(options.EventSeedsPath),
          Folder(options.DataPath.empty() ? nullptr : std::make_unique<DataFolder>(options.DataPath)),
          Data(Folder ? Folder->PathOf("server.db") : ":memory:", StandInSchema),
          Clock(clock),
          Players(Data, options.Seed, [this](std::int64_t player) { Mailroom.Welcome(player); }),
          Mailroom(Data, options.MailsPath.empty() ? std::vector<Mail>() : ReadMails(options.MailsPath)),
          Storage(options.StorageRoot),
          Offers(Data, Clock, options.OffersPath) {
        Game.GetEvents().Seed(options.Schedule);
    }

    // Turns every failure into a response, so that a transport gets an answer to send. A Refusal
    // keeps its own status, and any other exception becomes a 500 with its message. Both skip the
    // Commit.
    HttpResponse Answer(const HttpRequest& request) {
        try {
            Database::Transaction transaction(Data);
            HttpResponse response = Dispatch(request);
            transaction.Commit();
            // Reached only after a successful Commit, so a refused request notifies nobody.
            Sockets.NotifyReplaced();
            return response;
        } catch (const Refusal& refusal) {
            return refusal.GetResponse();
        } catch (const std::exception& failure) {
            return Refusal(HttpStatus::InternalServerError, failure.what()).GetResponse();
        }
    }

    HttpResponse Dispatch(const HttpRequest& request) {
        // Exactly 8 MiB, 8388608 bytes, still passes. The check comes before Call is given the
        // request.
        if (request.Body.size() > MaxRequestBytes)
            throw Refusal(HttpStatus::PayloadTooLarge, "request is too large");
        Call call(request);
        if (call.IsUnder("api"))
            return Game.Handle(call);
        if (call.IsUnder("portal"))
            return WebPortal.Handle(call);
        // Whatever is under neither "api" nor "portal" lands here, unknown paths too.
        return Storage.Handle(call);
    }

    // Cutting and delaying are only noted in the reply and left to the transport. Waiting here
    // would hold the mutex and stall every other request.
    StandInReply Reply(const HttpRequest& request, const std::optional<Fault>& fault) {
        if (!fault)
            return {Answer(request)};
        switch (fault->What) {
        case Fault::Kind::Status: return {Refusal(fault->Code, "planned failure").GetResponse()};
        case Fault::Kind::Garbage: return {JsonTextReply(GarbageText)};
        case Fault::Kind::Answer: return {JsonTextReply(fault->Body)};
        case Fault::Kind::CutBody: return {.Response = Answer(request), .How = StandInReply::Delivery::Cut};
        case Fault::Kind::Delay: return {.Response = Answer(request), .DelaySeconds = fault->Seconds};
        case Fault::Kind::Silence: break;
        }
        // Only Silence gets here. The response stays a default one, which the transport is not to
        // send.
        return {.How = StandInReply::Delivery::Never};
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. Data needs the path from Folder and closes before Folder goes. Game takes the
    // services above it, WebPortal takes Game, and Sockets takes Players.
    std::string EventSeedsPath;
    std::unique_ptr<DataFolder> Folder;
    Database Data;
    ServerClock Clock;
    Accounts Players;
    MailRoom Mailroom;
    StorageHost Storage;
    TemporaryOffers Offers;
    GameServer Game{Data, Players, Mailroom, Clock, Offers, EventSeedsPath};
    Portal WebPortal{Data, Players, Game};
    SocketHub Sockets{Players};
};

StandIn::StandIn(const IClock& clock, const StandInOptions& options)
    : _services(std::make_unique<Services>(clock, options)), _recording(options.RecordRequests) {}

// Defined here because the header only declares Services, and unique_ptr needs the complete type
// to delete it.
StandIn::~StandIn() = default;

StandInReply StandIn::Handle(const HttpRequest& request) {
    const std::scoped_lock lock(_mutex);
    // Recorded before a fault is looked up, so requests that fail by plan are listed too.
    if (_recording)
        _requests.push_back(request);
    StandInReply reply = _services->Reply(request, TakeFault(RouteOf(request)));
    // Set on every reply, refusals and planned faults included, from the clock that MoveClock
    // shifts.
    reply.Response.Headers.Set("Date", _services->Clock.Now().ToHttpDate());
    return reply;
}

void StandIn::SocketOpened(ISocketPeer& peer) {
    const std::scoped_lock lock(_mutex);
    _services->Sockets.Add(peer);
}

void StandIn::SocketReceived(ISocketPeer& peer, const std::string& text) {
    const std::scoped_lock lock(_mutex);
    const std::optional<Fault> fault = TakeFault(SocketMessageRoute);
    // False for every kind when no fault was taken.
    const auto planned = [&](Fault::Kind kind) { return fault && fault->What == kind; };
    if (planned(Fault::Kind::Silence))
        return;
    // The first three kinds answer without passing the message to the hub. Otherwise the hub is
    // asked, and an empty result sends nothing. CutBody pushes the first half, 4 characters of 9.
    // A Delay changes nothing here, but one of its times is spent.
    if (planned(Fault::Kind::Status))
        peer.Close(WebSocketCloseCode::Away);
    else if (planned(Fault::Kind::Garbage))
        peer.Push(GarbageText);
    else if (planned(Fault::Kind::Answer))
        peer.Push(fault->Body);
    else if (const std::optional<std::string> answer = _services->Sockets.Receive(peer, text))
        peer.Push(planned(Fault::Kind::CutBody) ? answer->substr(0, answer->size() / 2) : *answer);
}

void StandIn::SocketClosed(ISocketPeer& peer) {
    const std::scoped_lock lock(_mutex);
    _services->Sockets.Remove(peer);
}

// Appended at the end, so a fault planned earlier on an overlapping route goes first.
void StandIn::Fail(std::string route, Fault fault, int times) {
    const std::scoped_lock lock(_mutex);
    _faults.push_back({std::move(route), fault, times});
}

void StandIn::ClearFaults() {
    const std::scoped_lock lock(_mutex);
    _faults.clear();
}

std::optional<Fault> StandIn::TakeFault(std::string_view route) {
    for (PlannedFault& planned : _faults) {
        // A used-up fault stays in the list with 0 times and is passed over until ClearFaults.
        if (planned.Times == 0 || !Covers(planned.Route, route))
            continue;
        // Always is -1 and is not counted down, so such a fault doesn't run out.
        if (planned.Times != Always)
            --planned.Times;
        return planned.What;
    }
    return std::nullopt;
}

void StandIn::DropSockets() {
    const std::scoped_lock lock(_mutex);
    _services->Sockets.CloseAll();
}

void StandIn::MoveClock(TimeSpan span) {
    const std::scoped_lock lock(_mutex);
    _services->Clock.Move(span);
}

std::int64_t StandIn::SetBlocked(const std::string& account, bool blocked) {
    const std::scoped_lock lock(_mutex);
    const std::int64_t id = _services->Players.FindOrCreate(account).Id;
    _services->Players.SetBlocked(id, blocked);
    return id;
}

std::int64_t StandIn::SendMail(const std::string& account, const Mail& mail) {
    const std::scoped_lock lock(_mutex);
    return _services->Mailroom.Send(_services->Players.FindOrCreate(account).Id, mail);
}

void StandIn::SetMinimumVersion(std::string version) {
    const std::scoped_lock lock(_mutex);
    _services->Game.SetMinimumVersion(std::move(version));
}

void StandIn::ScheduleEvents(const std::vector<ScheduledEvent>& schedule) {
    const std::scoped_lock lock(_mutex);
    // The same Seed that the constructor calls with the schedule from the options.
    _services->Game.GetEvents().Seed(schedule);
}

void StandIn::HoldEventResults(bool held) {
    const std::scoped_lock lock(_mutex);
    _services->Game.GetEvents().HoldResults(held);
}

void StandIn::SetTemporaryOffers(const std::string& account, const std::vector<TemporaryOffer>& offers) {
    const std::scoped_lock lock(_mutex);
    // No request surrounds this call, so it opens its own transaction, which stores a new account
    // and its offers together.
    Database::Transaction transaction(_services->Data);
    _services->Offers.Set(_services->Players.FindOrCreate(account).Id, offers);
    transaction.Commit();
}

std::vector<HttpRequest> StandIn::GetRequests(std::string_view route) const {
    const std::scoped_lock lock(_mutex);
    // An empty list would look as if no request had come, so asking without recording is an error.
    if (!_recording)
        throw Error("The stand-in lists requests only with RecordRequests on");
    // Copies, so the caller can read them without the lock while more requests arrive.
    std::vector<HttpRequest> requests;
    std::copy_if(_requests.begin(), _requests.end(), std::back_inserter(requests),
                 [&](const HttpRequest& request) { return Covers(route, RouteOf(request)); });
    return requests;
}

void StandIn::ClearRequests() {
    const std::scoped_lock lock(_mutex);
    // Recording goes on, and planned faults are kept.
    _requests.clear();
}

} // namespace tillside
