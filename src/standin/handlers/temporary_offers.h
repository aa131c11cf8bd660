#pragma once

#include "engine/base/date_time.h"
#include "engine/net/http.h"
#include "standin/stand_in.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tillside {

class Call;
class Database;
class ServerClock;
struct Player;

// An offer of the offers file, timed from the moment the server first tells a player of it.
struct PlannedOffer {
    int Id = 0;
    std::string Name;
    double StartHours = 0;
    double EndHours = 0;
};

// The in-app packs that the server switches on for a while. Each player's dates are fixed when the player first asks,
// so that they stay the same text from one start to the next, and are made anew when the file moves the offer's window.
// The file is read again at every request, so that it can be edited while the server runs.
class TemporaryOffers {
public:
    // A file that is missing runs no offers; one that is damaged stops the start, and later keeps the offers read
    // before.
    TemporaryOffers(Database& database, const ServerClock& clock, const std::string& offersPath);

    HttpResponse List(const Call& call, const Player& player);
    // Replaces a player's offers by these, which the file then leaves alone.
    void Set(std::int64_t player, const std::vector<TemporaryOffer>& offers);

private:
    void ReadFileAgain();
    void Plan(std::int64_t player);

    Database& _database;
    const ServerClock& _clock;
    std::string _offersPath;
    std::vector<PlannedOffer> _planned;
};

} // namespace tillside
