/*
 * Runs timed events in which players compete with invented rivals. ReadSchedule parses the
 * schedule, Seed fixes its events to points in time in the database, and Handle answers calls from
 * there. A player's row in rooms holds points, milestones and whether the result was claimed: Join
 * makes it, AddPoints and AddMilestones raise it, and once the event is over ListResults shows it
 * and Claim closes it. Rivals are stored nowhere; Rank works them out anew from the event's name
 * and the clock, then mixes in the real players.
 */
#include "standin/handlers/live_events.h"

#include "engine/base/error.h"
#include "engine/storage/database.h"
#include "standin/handlers/accounts.h"
#include "standin/handlers/call.h"
#include "standin/handlers/server_clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace tillside {
namespace {

using nlohmann::ordered_json;

constexpr std::string_view DatePattern = "yyyy-MM-ddTHH:mm:ssZ";
constexpr int ScheduleLimit = 100;
constexpr std::int64_t MostMilestones = 255;

// Rank picks by position and by the list's length, so a change to either renames the rivals of
// events already under way.
constexpr auto RivalNames = std::to_array<std::string_view>(
    {"Maren", "Ossian", "Lotte", "Ivo",    "Saskia", "Bram",  "Nele",  "Tobin", "Ilse",   "Caspar",
     "Fenna", "Jory",   "Wilma", "Dorian", "Elske",  "Ruben", "Marit", "Otis",  "Liesel", "Hugo"});

std::string FormatDate(DateTime date) {
    return date.Format(DatePattern);
}

// FNV-1a, so that a name gives the same rivals on every machine.
std::uint64_t HashOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char letter : text) {
        // Without the cast a byte above 127 would be negative where char is signed and would flip
        // the upper bits too, giving another hash there.
        hash ^= static_cast<unsigned char>(letter);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::uint64_t NextRandom(std::uint64_t& state) {
    // The arithmetic wraps at 64 bits, which is defined for unsigned numbers. The low bits of such
    // a generator repeat in short cycles, so just the top 31 are handed out.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
}

// A whole number of points; 12.0 is one.
std::int64_t WholePoints(const ordered_json& body) {
    const auto found = body.find("Points");
    if (found == body.end() || !found->is_number())
        throw Refusal(HttpStatus::BadRequest, "malformed Points");
    const double points = found->get<double>();
    // 12.5 fails because its floor is 12. The range is checked before the cast, as casting a
    // double too big for the target is undefined.
    if (points < 0 || points != std::floor(points) || points > std::numeric_limits<std::int32_t>::max())
        throw Refusal(HttpStatus::BadRequest, "malformed Points");
    return static_cast<std::int64_t>(points);
}

} // namespace

std::vector<ScheduledEvent> ReadSchedule(std::string_view json) {
    try {
        std::vector<ScheduledEvent> schedule;
        const ordered_json file = ordered_json::parse(json);
        for (const ordered_json& entry : file.at("events")) {
            schedule.push_back({entry.at("name").get<std::string>(),
                                TimeSpan::FromMinutes(entry.at("start_minutes").get<double>()),
                                TimeSpan::FromMinutes(entry.at("length_minutes").get<double>())});
        }
        return schedule;
    } catch (const ordered_json::exception& failure) {
        // A missing key and a value of the wrong kind both throw from the library, so this one
        // catch covers the whole file.
        throw Error("The event schedule is malformed: {}", failure.what());
    }
}

void LiveEvents::Seed(const std::vector<ScheduledEvent>& schedule) {
    // The first run records its time; later runs clash with id 1 and are ignored. Events therefore
    // stay put over restarts: with a first start at 10:00, start 60 and length 120 give 11:00 to
    // 13:00 whenever this runs again.
    _database.Run("INSERT OR IGNORE INTO first_start (id, at) VALUES (1, ?)", {_clock.Now().Ticks()});
    const DateTime firstStart = DateTime::FromTicks(_database.Run("SELECT at FROM first_start").at(0).Integer(0));
    for (const ScheduledEvent& event : schedule) {
        // Handle puts the event name in a path through the same check, so a name that failed it
        // could never be reached.
        CheckedName(event.Name);
        _database.Run("INSERT OR IGNORE INTO events (name) VALUES (?)", {event.Name});
        const DateTime start = firstStart + event.Start;
        // An event already placed keeps its times, provided schedule is unique by event. New times
        // in the file for a known name then change nothing.
        _database.Run("INSERT OR IGNORE INTO schedule (event, start_at, end_at) VALUES (?, ?, ?)",
                      {event.Name, start.Ticks(), (start + event.Length).Ticks()});
    }
}

std::optional<HttpResponse> LiveEvents::Handle(Call& call, const Player& player) {
    using enum HttpMethod;
    const HttpMethod method = call.GetRequest().Method;
    if (method == Get && call.Matches("/api/events"))
        return ListSchedule(call, player);
    if (method == Get && call.Matches("/api/events/entered"))
        return ListEntered(player);
    if (method == Get && call.Matches("/api/events/rewards"))
        return ListResults(player);

    using EventHandler = HttpResponse (LiveEvents::*)(const Call&, const Event&, const Player&);
    struct EventRoute {
        HttpMethod Method;
        std::string_view Pattern;
        EventHandler Handle;
    };
    static constexpr std::array EventRoutes{
        EventRoute{Post, "/api/events/*/rooms", &LiveEvents::Join},
        EventRoute{Get, "/api/events/*/rooms", &LiveEvents::ShowRoom},
        EventRoute{Patch, "/api/events/*/rooms/points", &LiveEvents::AddPoints},
        EventRoute{Patch, "/api/events/*/rooms/milestones", &LiveEvents::AddMilestones},
        EventRoute{Post, "/api/events/*/rewards", &LiveEvents::Claim},
    };
    for (const EventRoute& route : EventRoutes) {
        if (route.Method != method || !call.Matches(route.Pattern))
            continue;
        // Matches has just filled in the argument. Looking the event up here lets each handler in
        // the table count on one that exists.
        const std::optional<Event> event = FindEvent(CheckedName(call.GetArgument()));
        if (!event)
            throw Refusal(HttpStatus::NotFound, "no such event");
        return (this->*route.Handle)(call, *event, player);
    }
    return std::nullopt;
}

HttpResponse LiveEvents::ListSchedule(const Call& /*call*/, const Player& player) {
    ordered_json data = ordered_json::array();
    for (const Event& event : AllEvents()) {
        data.push_back({{"id", event.Id},
                        {"name", event.Name},
                        {"start_at", FormatDate(event.Start)},
                        {"end_at", FormatDate(event.End)},
                        {"is_entered", FindRoom(event, player).has_value()}});
    }
    // Counted first, because data is moved away in the reply's list before the total is reached.
    const auto total = static_cast<std::int64_t>(data.size());
    return JsonReply({{"data", std::move(data)}, {"limit", ScheduleLimit}, {"page", 1}, {"total", total}});
}

HttpResponse LiveEvents::ListEntered(const Player& player) {
    ordered_json data = ordered_json::array();
    for (const Event& event : AllEvents()) {
        if (const std::optional<Room> room = FindRoom(event, player); room && !room->Claimed)
            data.push_back(
                {{"id", event.Id}, {"name", event.Name}, {"milestones", room->Milestones}, {"points", room->Points}});
    }
    return JsonReply({{"data", std::move(data)}});
}

HttpResponse LiveEvents::ListResults(const Player& player) {
    ordered_json data = ordered_json::array();
    const DateTime now = _clock.Now();
    for (const Event& event : AllEvents()) {
        const std::optional<Room> room = FindRoom(event, player);
        // While _resultsHeld is set the list is empty. An event counts as over at its exact end:
        // from that moment AddPoints refuses and Claim accepts.
        if (_resultsHeld || now < event.End || !room || room->Claimed)
            continue;
        data.push_back({{"event_name", event.Name},
                        {"milestones", room->Milestones},
                        {"points", room->Points},
                        {"position", PositionOf(event, player)},
                        {"user_numeric_id", player.Id}});
    }
    return JsonReply({{"data", std::move(data)}});
}

// Joining again keeps what the player has.
HttpResponse LiveEvents::Join(const Call& /*call*/, const Event& event, const Player& player) {
    // The rooms table names an event by its id, while schedule and snapshots hold its name.
    _database.Run("INSERT OR IGNORE INTO rooms (event, player) VALUES (?, ?)", {event.Id, player.Id});
    return JsonReply({{"name", event.Name}});
}

HttpResponse LiveEvents::AddPoints(const Call& call, const Event& event, const Player& player) {
    const std::int64_t points = WholePoints(call.ReadBody());
    if (!FindRoom(event, player))
        throw Refusal(HttpStatus::Conflict, "not joined");
    if (_clock.Now() >= event.End)
        throw Refusal(HttpStatus::Conflict, "event is over");
    // Added and capped in one statement: 2147483000 and 1000 give 2147483647, so the sum still
    // fits 32 bits.
    _database.Run("UPDATE rooms SET points = min(points + ?, 2147483647) WHERE event = ? AND player = ?",
                  {points, event.Id, player.Id});
    // Read again to report the capped sum. The row was found above and nothing in between removes
    // it, so the optional is filled.
    return JsonReply({{"points", FindRoom(event, player)->Points}});
}

HttpResponse LiveEvents::AddMilestones(const Call& call, const Event& event, const Player& player) {
    const std::int64_t milestones = IntegerMember(call.ReadBody(), "Milestones");
    if (milestones < 0 || milestones > MostMilestones)
        throw Refusal(HttpStatus::BadRequest, "malformed Milestones");
    if (!FindRoom(event, player))
        throw Refusal(HttpStatus::Conflict, "not joined");
    _database.Run("UPDATE rooms SET milestones = milestones + ? WHERE event = ? AND player = ?",
                  {milestones, event.Id, player.Id});
    return JsonReply({{"milestones", FindRoom(event, player)->Milestones}});
}

HttpResponse LiveEvents::ShowRoom(const Call& /*call*/, const Event& event, const Player& player) {
    const std::vector<Ranked> ranked = Rank(event);
    ordered_json data = ordered_json::array();
    for (std::size_t index = 0; index < ranked.size() && index < RoomPage; ++index)
        data.push_back({{"name", ranked[index].Name}, {"points", ranked[index].Points}});
    // A player who hasn't joined may look too and gets 0 points. "me" stands apart from the list
    // because the player may rank below the rows shown.
    const std::optional<Room> room = FindRoom(event, player);
    const ordered_json me{{"name", NameOf(player)}, {"points", room ? room->Points : 0}};
    return JsonReply({{"data", std::move(data)},
                      {"me", me},
                      {"limit", RoomPage},
                      {"page", 1},
                      {"total", static_cast<std::int64_t>(ranked.size())}});
}

HttpResponse LiveEvents::Claim(const Call& /*call*/, const Event& event, const Player& player) {
    const std::optional<Room> room = FindRoom(event, player);
    if (!room)
        throw Refusal(HttpStatus::Conflict, "not joined");
    if (_clock.Now() < event.End)
        throw Refusal(HttpStatus::Conflict, "event is not over");
    if (room->Claimed)
        throw Refusal(HttpStatus::Conflict, "already claimed");
    // Marks the row, after which ListEntered and ListResults leave the event out and a second
    // claim is refused.
    _database.Run("UPDATE rooms SET claimed = 1 WHERE event = ? AND player = ?", {event.Id, player.Id});
    return JsonReply({{"claimed", true}});
}

std::optional<LiveEvents::Event> LiveEvents::FindEvent(const std::string& name) const {
    for (Event& event : AllEvents()) {
        if (event.Name == name)
            return std::move(event);
    }
    return std::nullopt;
}

std::vector<LiveEvents::Event> LiveEvents::AllEvents() const {
    std::vector<Event> events;
    // The id settles the order of events that start together. An event without a schedule row
    // doesn't appear here, so FindEvent doesn't find it either.
    for (const Database::Row& row :
         _database.Run("SELECT events.id, name, start_at, end_at FROM schedule JOIN events ON name = event "
                       "ORDER BY start_at, events.id"))
        events.push_back(
            {row.Integer(0), row.Text(1), DateTime::FromTicks(row.Integer(2)), DateTime::FromTicks(row.Integer(3))});
    return events;
}

std::optional<LiveEvents::Room> LiveEvents::FindRoom(const Event& event, const Player& player) const {
    const auto rows = _database.Run("SELECT points, milestones, claimed FROM rooms WHERE event = ? AND player = ?",
                                    {event.Id, player.Id});
    if (rows.empty())
        return std::nullopt;
    return Room{rows[0].Integer(0), rows[0].Integer(1), rows[0].Integer(2) != 0};
}

std::vector<LiveEvents::Ranked> LiveEvents::Rank(const Event& event) const {
    // Rivals earn at rates from a few points a minute to a few hundred a second, from the start to the end.
    const DateTime now = std::clamp(_clock.Now(), event.Start, event.End);
    const double seconds = (now - event.Start).TotalSeconds();
    // Each rival takes three draws in a fixed order: name, rate, number. One more or fewer, or
    // another order, would change the rivals of events already under way.
    std::uint64_t state = HashOf(event.Name);
    std::vector<Ranked> ranked;
    for (int rival = 0; rival < Rivals; ++rival) {
        const std::string_view name = RivalNames[NextRandom(state) % RivalNames.size()];
        // The first rival gets 0.05 times 0.75 to 1.24 points a second, about 2 to 4 a minute, and
        // each next one 15% more before the random factor. A draw of 25 makes the factor 1, so the
        // first rival then has 180 points after an hour.
        const double rate = 0.05 * std::pow(1.15, rival) * (0.75 + static_cast<double>(NextRandom(state) % 50) / 100);
        // The number runs from 10 to 99. PlayerId is left to its default, which must match no real
        // player, or PositionOf would stop at a rival.
        ranked.push_back({fmt::format("{}{}", name, 10 + NextRandom(state) % 90),
                          static_cast<std::int64_t>(std::floor(rate * seconds))});
    }
    for (const Database::Row& row :
         _database.Run("SELECT nick, players.id, points FROM rooms JOIN players ON players.id = player WHERE event = ?",
                       {event.Id}))
        ranked.push_back({NameOf({.Id = row.Integer(1), .Nick = row.Text(0)}), row.Integer(2), row.Integer(1)});
    // Equal points keep the order in which they were added, so a player who ties with a rival
    // stands behind it.
    std::ranges::stable_sort(ranked, std::ranges::greater(), &Ranked::Points);
    return ranked;
}

int LiveEvents::PositionOf(const Event& event, const Player& player) const {
    const std::vector<Ranked> ranked = Rank(event);
    for (std::size_t index = 0; index < ranked.size(); ++index) {
        if (ranked[index].PlayerId == player.Id)
            return static_cast<int>(index) + 1;
    }
    // The player isn't in the room. Places start at 1, so 0 can't be mistaken for one.
    return 0;
}

// A player who never chose a name is shown by number.
std::string LiveEvents::NameOf(const Player& player) {
    return player.Nick.empty() ? fmt::format("Player {}", player.Id) : player.Nick;
}

} // namespace tillside
