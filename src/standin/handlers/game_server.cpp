/*
 * Answers the game's calls: login, exception reports, profile, numbers and saves, with mail,
 * events and offers passed on to helpers. Handle tries the open routes first, then has Accounts
 * turn the bearer token into a player, and only then tries the player's routes, the mail routes
 * and LiveEvents. What has to last goes to the database. Saves are stored as raw JSON text and
 * spliced into replies unparsed, so text must have been checked as JSON before StoreSnapshot gets
 * it.
 */
#include "standin/handlers/game_server.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "standin/handlers/accounts.h"
#include "standin/handlers/call.h"
#include "standin/handlers/mail_room.h"
#include "standin/handlers/server_clock.h"
#include "standin/handlers/temporary_offers.h"

#include <nlohmann/json.hpp>

namespace tillside {
namespace {

using nlohmann::ordered_json;

// Counted for each player and event separately, so saves of an event don't push out those of the
// main game.
constexpr std::int64_t SnapshotsKept = 20;
constexpr std::int64_t ExceptionsKept = 100;
// Takes the place of an event's name for the main game's saves. Storing and listing must both use
// it, or those saves wouldn't be found again.
constexpr std::string_view MainGame;

HttpResponse BlockedReply(const Player& player) {
    return JsonReply({{"code", "user has been blocked"}, {"error", {{"user_id", std::to_string(player.Id)}}}},
                     HttpStatus::Forbidden);
}

// "1.2.0" as {1, 2}, so that versions compare number by number.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    // Just the leading digits of a part count, and a part without any counts as 0: "1.4b.x" gives
    // {1, 4, 0}, which the loop below cuts to {1, 4}.
    for (const std::string_view part : Split(version, '.'))
        numbers.push_back(ParseNumber<int>(part.substr(0, part.find_first_not_of("0123456789"))).value_or(0));
    // Vectors compare part by part, and the longer one is greater when the rest is equal. Without
    // this cut "1.2" would count as older than "1.2.0".
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

std::int64_t PositiveQuery(const Call& call, const std::string& name, std::int64_t fallback) {
    const std::string text = call.GetQuery(name);
    // Text that doesn't parse becomes 0 and is refused below like a real zero. Parsing as int also
    // keeps (page - 1) * limit in ListMainSnapshots within 64 bits, as both factors stay below
    // 2^31.
    const std::int64_t value = text.empty() ? fallback : ParseNumber<int>(text).value_or(0);
    if (value < 1)
        throw Refusal(HttpStatus::BadRequest, "malformed " + name);
    return value;
}

} // namespace

HttpResponse GameServer::Handle(Call& call) {
    using enum HttpMethod;
    using OpenRoute = Route<HttpResponse (GameServer::*)(const Call&)>;
    static constexpr std::array OpenRoutes{
        OpenRoute{Post, "/api/auth/login", &GameServer::LogInByPlatformId},
        OpenRoute{Get, "/api/utils/serverTime", &GameServer::GetTime},
        OpenRoute{Post, "/api/exceptions", &GameServer::StoreException},
        OpenRoute{Get, "/api/ws", &GameServer::AcceptSocket},
    };
    using PlayerRoute = Route<HttpResponse (GameServer::*)(const Call&, const Player&)>;
    static constexpr std::array PlayerRoutes{
        PlayerRoute{Get, "/api/me/clients_compatible", &GameServer::CheckVersion},
        PlayerRoute{Put, "/api/me", &GameServer::Rename},
        PlayerRoute{Get, "/api/me/params/*", &GameServer::GetParam},
        PlayerRoute{Post, "/api/me/params", &GameServer::ChangeParam},
        PlayerRoute{Post, "/api/snapshot", &GameServer::StoreMainSnapshot},
        PlayerRoute{Get, "/api/snapshot", &GameServer::ListMainSnapshots},
        PlayerRoute{Post, "/api/snapshot/event/*", &GameServer::StoreEventSnapshot},
        PlayerRoute{Get, "/api/snapshot/event/*", &GameServer::GetEventSnapshot},
        PlayerRoute{Get, "/api/temporary_contents", &GameServer::ListTemporaryOffers},
    };
    using MailRoute = Route<HttpResponse (MailRoom::*)(const Call&, const Player&)>;
    static constexpr std::array MailRoutes{
        MailRoute{Get, "/api/emails", &MailRoom::List},
        MailRoute{Patch, "/api/emails/*", &MailRoom::MarkRead},
        MailRoute{Delete, "/api/emails/*", &MailRoom::Delete},
        MailRoute{Get, "/api/emails/*/rewards", &MailRoom::TakeRewards},
    };

    if (const auto handler = FindHandler(OpenRoutes, call))
        return (this->*handler)(call);
    // From here on a token is needed, so an unknown path is answered with "not found" only for a
    // player who is recognised and not blocked.
    const Player player = _accounts.Authenticate(call.GetBearerToken(), TokenKind::Game);
    // Checked here as well as in LogIn, since a player may hold a token from before being blocked.
    if (player.Blocked)
        return BlockedReply(player);
    if (const auto handler = FindHandler(PlayerRoutes, call))
        return (this->*handler)(call, player);
    if (const auto handler = FindHandler(MailRoutes, call))
        return (_mail.*handler)(call, player);
    if (std::optional<HttpResponse> response = _events.Handle(call, player))
        return std::move(*response);
    throw Refusal(HttpStatus::NotFound, "not found");
}

HttpResponse GameServer::LogIn(const Player& player) {
    if (player.Blocked)
        return BlockedReply(player);
    return JsonReply({{"access_token", _accounts.IssueToken(player.Id, TokenKind::Game)},
                      {"user_numeric_id", std::to_string(player.Id)},
                      {"nick", player.Nick}});
}

HttpResponse GameServer::LogInByPlatformId(const Call& call) {
    const ordered_json body = call.ReadBody();
    const std::string& platformId = CheckedName(TextMember(body, "platform_id"));
    // An id that the portal didn't know at first keeps its own account, even once the portal gives that id out.
    const std::string account = "platform:" + platformId;
    std::optional<Player> player = _accounts.FindByAccount(account);
    // "42" is tried as the account "platform:42" first and as the portal's player 42 second. Only
    // when neither is found, or the id isn't a number, is an account made.
    if (const auto portalId = ParseNumber<long>(platformId); !player && portalId)
        player = _accounts.FindById(*portalId);
    if (!player) {
        // Read only for a new account, so a known player may leave "id" out. CheckedName refuses
        // empty text, so an empty nick has to go round it.
        const std::string& nick = TextMember(body, "id");
        player = _accounts.FindOrCreate(account, nick.empty() ? nick : CheckedName(nick));
    }
    return LogIn(*player);
}

HttpResponse GameServer::GetTime(const Call& /*call*/) {
    return JsonReply(_clock.Now().ToIso8601());
}

HttpResponse GameServer::StoreException(const Call& call) {
    const auto stored = _database.Run("INSERT INTO exceptions (created_at, report) VALUES (?, ?) RETURNING id",
                                      {_clock.Now().ToIso8601(), call.ReadBodyText()});
    const std::int64_t id = stored.at(0).Integer(0);
    // Clears by id, not by count: storing report 250 removes 150 and below and leaves 151 to 250.
    // While ids are at most 100 the bound is 0 or less and nothing goes.
    _database.Run("DELETE FROM exceptions WHERE id <= ?", {id - ExceptionsKept});
    return JsonReply({{"id", id}});
}

HttpResponse GameServer::AcceptSocket(const Call& call) {
    if (!EqualsIgnoreCase(call.GetRequest().Headers.Find("Upgrade").value_or(""), "websocket"))
        throw Refusal(HttpStatus::BadRequest, "not a WebSocket request");
    return {.Status = HttpStatus::SwitchingProtocols};
}

HttpResponse GameServer::CheckVersion(const Call& call, const Player& /*player*/) {
    // A call without a version gives an empty list, which is older than a minimum such as "1.0".
    // The default minimum "0" is an empty list too, so nobody is older than that.
    if (VersionNumbers(call.GetQuery("version")) < VersionNumbers(_minimumVersion))
        throw Refusal(HttpStatus::UpgradeRequired, "client is too old");
    return JsonReply(ordered_json::object());
}

HttpResponse GameServer::Rename(const Call& call, const Player& player) {
    const ordered_json body = call.ReadBody();
    const std::string& nick = CheckedName(TextMember(body, "nick"));
    _accounts.Rename(player.Id, nick);
    return JsonReply({{"nick", nick}});
}

HttpResponse GameServer::GetParam(const Call& call, const Player& player) {
    const std::string& name = CheckedName(call.GetArgument());
    return JsonReply({{"name", name}, {"value", ReadParam(player, name)}});
}

HttpResponse GameServer::ChangeParam(const Call& call, const Player& player) {
    const ordered_json body = call.ReadBody();
    const std::string& name = CheckedName(TextMember(body, "name"));
    // The value sent is a change, not the new amount: 70 with -20 becomes 50, and 70 with -80 is
    // refused. The sum is taken in 64 bits, so it can't wrap before the range check.
    const std::int64_t total = ReadParam(player, name) + IntegerMember(body, "value");
    if (total < 0 || total > std::numeric_limits<std::int32_t>::max())
        throw Refusal(HttpStatus::BadRequest, "value out of range");
    // REPLACE overwrites only where a unique key clashes, so params has to be unique by player and
    // name. Otherwise ReadParam could go on finding an older row.
    _database.Run("REPLACE INTO params VALUES (?, ?, ?)", {player.Id, name, total});
    return JsonReply({{"name", name}, {"value", total}});
}

std::int64_t GameServer::ReadParam(const Player& player, const std::string& name) {
    const auto rows = _database.Run("SELECT value FROM params WHERE player = ? AND name = ?", {player.Id, name});
    return rows.empty() ? 0 : rows[0].Integer(0);
}

HttpResponse GameServer::StoreMainSnapshot(const Call& call, const Player& player) {
    return StoreSnapshot(player, MainGame, call.ReadBodyText());
}

// A snapshot goes back as the very text that came, so no number in it can change on the way.
HttpResponse GameServer::ListMainSnapshots(const Call& call, const Player& player) {
    const std::int64_t limit = PositiveQuery(call, "limit", SnapshotsKept);
    const std::int64_t page = PositiveQuery(call, "page", 1);
    // Pages count from 1, newest save first: page 3 with limit 5 skips 10 saves. The total below
    // covers all pages.
    const auto rows =
        _database.Run("SELECT id, data FROM snapshots WHERE player = ? AND event = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                      {player.Id, MainGame, limit, (page - 1) * limit});
    const auto total =
        _database.Run("SELECT count(*) FROM snapshots WHERE player = ? AND event = ?", {player.Id, MainGame});
    std::string entries;
    for (const Database::Row& row : rows)
        entries += fmt::format(R"({}{{"id":{},"data":{}}})", entries.empty() ? "" : ",", row.Integer(0), row.Text(1));
    return JsonTextReply(fmt::format(R"({{"data":[{}],"total":{},"page":"{}","limit":"{}"}})", entries,
                                     total.at(0).Integer(0), page, limit));
}

HttpResponse GameServer::StoreEventSnapshot(const Call& call, const Player& player) {
    const std::string& event = CheckedName(call.GetArgument());
    if (!_events.IsScheduled(event))
        throw Refusal(HttpStatus::NotFound, "no such event");
    return StoreSnapshot(player, event, call.ReadBodyText());
}

HttpResponse GameServer::GetEventSnapshot(const Call& call, const Player& player) {
    const std::string& event = CheckedName(call.GetArgument());
    // Asked twice: for saves the player already has, and again after seeding, so that a seeded
    // save is answered in the same way, with its new id and time.
    const auto newest = [&] {
        return _database.Run("SELECT snapshots.id, created_at, events.id, data FROM snapshots JOIN events ON "
                             "name = event WHERE player = ? AND event = ? ORDER BY snapshots.id DESC LIMIT 1",
                             {player.Id, event});
    };
    auto rows = newest();
    if (rows.empty()) {
        SeedEventSnapshot(player, event);
        rows = newest();
    }
    if (rows.empty())
        throw Refusal(HttpStatus::NotFound, "no snapshot");
    const Database::Row& row = rows[0];
    return JsonTextReply(fmt::format(R"({{"id":{},"created_at":"{}","event_id":{},"data":{}}})", row.Integer(0),
                                     row.Text(1), row.Integer(2), row.Text(3)));
}

void GameServer::SeedEventSnapshot(const Player& player, const std::string& event) {
    // Only the schedule's names are looked up, and none that would lead out of the folder.
    if (_eventSeedsPath.empty() || !_events.IsScheduled(event) || event.find('/') != std::string::npos ||
        event.starts_with('.'))
        return;
    const std::optional<std::string> seed = TryReadFile(_eventSeedsPath + "/" + event + ".json");
    if (!seed)
        return;
    // A missing file just means no first save, but a broken one is a fault of the setup and not of
    // the call, hence Error and not Refusal. Its text would otherwise spoil the reply it is
    // spliced into.
    if (!ordered_json::accept(*seed))
        throw Error("The first save of {} in {} is not JSON", event, _eventSeedsPath);
    StoreSnapshot(player, event, *seed);
}

HttpResponse GameServer::StoreSnapshot(const Player& player, std::string_view event, const std::string& data) {
    const auto stored =
        _database.Run("INSERT INTO snapshots (player, event, created_at, data) VALUES (?, ?, ?, ?) RETURNING id",
                      {player.Id, event, _clock.Now().ToIso8601(), data});
    // OFFSET passes over the newest saves and the rest goes. SQLite takes an OFFSET only after a
    // LIMIT, and -1 means no limit. Ids have to rise with each insert, or the new save could be
    // the one removed.
    _database.Run("DELETE FROM snapshots WHERE id IN "
                  "(SELECT id FROM snapshots WHERE player = ? AND event = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                  {player.Id, event, SnapshotsKept});
    return JsonReply({{"id", stored.at(0).Integer(0)}});
}

HttpResponse GameServer::ListTemporaryOffers(const Call& call, const Player& player) {
    return _offers.List(call, player);
}

} // namespace tillside
