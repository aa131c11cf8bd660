#pragma once

#include "engine/net/http.h"
#include "standin/handlers/event_schedule.h"

#include <optional>
#include <string>
#include <vector>

namespace tillside {

class Call;
class Database;
class ServerClock;
struct Player;

// The live events under /api/events: their schedule, each event's room of rivals, the player's points and
// milestones, and the claim of the rewards once an event is over.
class LiveEvents {
public:
    // Room pages are this long, so a newcomer to a busy room starts outside the page.
    static constexpr int RoomPage = 50;
    static constexpr int Rivals = 60;

    LiveEvents(Database& database, const ServerClock& clock) : _database(database), _clock(clock) {}

    // Dates are fixed the first time a name is seen, so a name scheduled again keeps its first run.
    void Seed(const std::vector<ScheduledEvent>& schedule);
    // While held back, no result is reported, as if the server were still counting.
    void HoldResults(bool held) { _resultsHeld = held; }

    // Whether the schedule has ever held the event of that name.
    bool IsScheduled(const std::string& name) const { return FindEvent(name).has_value(); }
    // Null for a path that isn't one of its routes.
    std::optional<HttpResponse> Handle(Call& call, const Player& player);

private:
    struct Event {
        std::int64_t Id;
        std::string Name;
        DateTime Start;
        DateTime End;
    };
    struct Room {
        std::int64_t Points;
        std::int64_t Milestones;
        bool Claimed;
    };
    struct Ranked {
        std::string Name;
        std::int64_t Points;
        // 0 for a rival.
        std::int64_t PlayerId = 0;
    };

    HttpResponse ListSchedule(const Call& call, const Player& player);
    HttpResponse ListEntered(const Player& player);
    HttpResponse ListResults(const Player& player);
    HttpResponse Join(const Call& call, const Event& event, const Player& player);
    HttpResponse AddPoints(const Call& call, const Event& event, const Player& player);
    HttpResponse AddMilestones(const Call& call, const Event& event, const Player& player);
    HttpResponse ShowRoom(const Call& call, const Event& event, const Player& player);
    HttpResponse Claim(const Call& call, const Event& event, const Player& player);

    std::optional<Event> FindEvent(const std::string& name) const;
    std::vector<Event> AllEvents() const;
    std::optional<Room> FindRoom(const Event& event, const Player& player) const;
    // Best first: the rivals, whose points grow over the event's run, and the players who joined.
    std::vector<Ranked> Rank(const Event& event) const;
    int PositionOf(const Event& event, const Player& player) const;
    static std::string NameOf(const Player& player);

    Database& _database;
    const ServerClock& _clock;
    bool _resultsHeld = false;
};

} // namespace tillside
