/*
 * Turns the hours of the offers file into dates for each player and stores them, so that later
 * requests give the same dates. List reads the file, lets Plan bring the player's rows in line
 * with it, and answers from those rows. Set writes a player's rows directly and marks the player
 * in offers_set_by_hand, which makes Plan leave them alone.
 */
#include "standin/handlers/temporary_offers.h"

#include "engine/base/error.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "standin/handlers/accounts.h"
#include "standin/handlers/call.h"
#include "standin/handlers/server_clock.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tillside {
namespace {

using nlohmann::ordered_json;

// Bounds the list but not the total, which counts all of the player's rows.
constexpr int ListLimit = 100;
std::vector<PlannedOffer> ReadPlan(const std::string& path) {
    std::vector<PlannedOffer> planned;
    if (path.empty())
        return planned;
    const std::optional<std::string> text = TryReadFile(path);
    if (!text)
        return planned;
    try {
        for (const ordered_json& entry : ordered_json::parse(*text)) {
            planned.push_back({.Id = entry.at("id").get<int>(),
                               .Name = entry.value("name", ""),
                               .StartHours = entry.at("start_hours").get<double>(),
                               .EndHours = entry.at("end_hours").get<double>()});
        }
    } catch (const ordered_json::exception& failure) {
        throw Error("The offers file {} can't be read: {}", path, failure.what());
    }
    return planned;
}

// What the file says of an offer's timing, so that a change of it can be seen.
std::string WindowOf(const PlannedOffer& offer) {
    // Hours of 1.5 and 48.5 give "1.5..48.5". Plan compares this text with the stored one, so a
    // change of its format would restart the offers of every planned player.
    return fmt::format("{}..{}", offer.StartHours, offer.EndHours);
}

DateTime WholeSeconds(DateTime date) {
    return DateTime::FromUnixSeconds(date.ToUnixSeconds());
}

} // namespace

TemporaryOffers::TemporaryOffers(Database& database, const ServerClock& clock, const std::string& offersPath)
    : _database(database), _clock(clock), _offersPath(offersPath), _planned(ReadPlan(offersPath)) {}

HttpResponse TemporaryOffers::List(const Call& /*call*/, const Player& player) {
    ReadFileAgain();
    Plan(player.Id);
    const auto rows = _database.Run(
        "SELECT id, name, started_at, ended_at FROM temporary_offers WHERE player = ? ORDER BY id LIMIT ?",
        {player.Id, std::int64_t{ListLimit}});
    ordered_json data = ordered_json::array();
    for (const Database::Row& row : rows) {
        data.push_back(
            {{"id", row.Integer(0)}, {"name", row.Text(1)}, {"started_at", row.Text(2)}, {"ended_at", row.Text(3)}});
    }
    const auto total = _database.Run("SELECT count(*) FROM temporary_offers WHERE player = ?", {player.Id});
    return JsonReply({{"data", std::move(data)}, {"total", total.at(0).Integer(0)}, {"page", 1}, {"limit", ListLimit}});
}

void TemporaryOffers::Set(std::int64_t player, const std::vector<TemporaryOffer>& offers) {
    // The mark stays even when offers is empty, so an empty list means no offers for this player,
    // not a return to the file.
    _database.Run("REPLACE INTO offers_set_by_hand VALUES (?)", {player});
    _database.Run("DELETE FROM temporary_offers WHERE player = ?", {player});
    for (const TemporaryOffer& offer : offers) {
        // Of two offers with the same id, the later one wins, since player and id form the key.
        _database.Run("REPLACE INTO temporary_offers VALUES (?, ?, ?, ?, ?, '')",
                      {player, std::int64_t{offer.Id}, offer.Name, offer.StartedAt, offer.EndedAt});
    }
}

void TemporaryOffers::ReadFileAgain() {
    try {
        // ReadPlan throws before the assignment, so a damaged file leaves _planned as it was. A
        // missing file doesn't throw: it empties the plan, Plan deletes the player's rows, and the
        // offers get new dates once the file is back.
        _planned = ReadPlan(_offersPath);
    } catch (const Error& failure) {
        fmt::print(stderr, "{}; the offers read before still run\n", failure.what());
    }
}

void TemporaryOffers::Plan(std::int64_t player) {
    if (!_database.Run("SELECT 1 FROM offers_set_by_hand WHERE player = ?", {player}).empty())
        return;
    // One reading serves the whole loop, so offers with equal hours that are dated in the same
    // request get equal dates.
    const DateTime now = WholeSeconds(_clock.Now());
    std::string planned;
    for (const PlannedOffer& offer : _planned) {
        const std::string window = WindowOf(offer);
        const auto kept = _database.Run("SELECT window FROM temporary_offers WHERE player = ? AND id = ?",
                                        {player, std::int64_t{offer.Id}});
        // At noon, an offer with the hours 2 and 26 is dated from 14:00 today to 14:00 tomorrow.
        if (kept.empty() || kept[0].Text(0) != window) {
            _database.Run("REPLACE INTO temporary_offers VALUES (?, ?, ?, ?, ?, ?)",
                          {player, std::int64_t{offer.Id}, offer.Name,
                           (now + TimeSpan::FromHours(offer.StartHours)).ToIso8601(),
                           (now + TimeSpan::FromHours(offer.EndHours)).ToIso8601(), window});
        } else {
            // Only the name follows the file here; writing the dates as well would restart the
            // offer at every request.
            _database.Run("UPDATE temporary_offers SET name = ? WHERE player = ? AND id = ?",
                          {offer.Name, player, std::int64_t{offer.Id}});
        }
        // For the ids 3 and 12 the delete below searches ",3,12,": it finds ",12," and keeps that
        // row, but doesn't find ",1,". An empty plan gives ",,", which matches no id, so all the
        // player's rows go.
        planned += fmt::format("{}{}", planned.empty() ? "" : ",", offer.Id);
    }
    // An offer that has left the file has ended.
    _database.Run("DELETE FROM temporary_offers WHERE player = ? AND instr(',' || ? || ',', ',' || id || ',') = 0",
                  {player, planned});
}

} // namespace tillside
