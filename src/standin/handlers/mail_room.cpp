/*
 * Answers requests about a player's mails straight from the mails table, so a change made by one
 * call shows in the next. A mail enters through Send, which Welcome repeats for each mail handed
 * to the constructor. The calls that change a mail first go through FindOwn, which turns the id of
 * the call into a mail of the player or ends the call with a Refusal. The flags only go from 0 to
 * 1, and a deleted mail keeps its row.
 */
#include "standin/handlers/mail_room.h"

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "standin/handlers/accounts.h"
#include "standin/handlers/call.h"

#include <nlohmann/json.hpp>

namespace tillside {
namespace {

using nlohmann::ordered_json;

// Mails are listed by ascending id, so it is the newest that a longer list leaves out.
constexpr int ListLimit = 100;

bool IsSet(const Call& call, const std::string& name) {
    return call.GetQuery(name) == "true";
}

} // namespace

std::vector<Mail> ReadMails(const std::string& path) {
    try {
        std::vector<Mail> mails;
        // A title or text that is missing or isn't a string throws here and becomes the Error
        // below, while missing rewards are read as the empty string.
        for (const ordered_json& entry : ordered_json::parse(ReadFile(path))) {
            mails.push_back({.Title = entry.at("title").get<std::string>(),
                             .Text = entry.at("text").get<std::string>(),
                             .Rewards = entry.value("rewards", std::string())});
        }
        return mails;
    } catch (const ordered_json::exception& failure) {
        throw Error("{}: {}", path, failure.what());
    }
}

void MailRoom::Welcome(std::int64_t player) {
    for (const Mail& mail : _welcome)
        Send(player, mail);
}

std::int64_t MailRoom::Send(std::int64_t player, const Mail& mail) {
    return _database
        .Run("INSERT INTO mails (player, title, text, rewards) VALUES (?, ?, ?, ?) RETURNING id",
             {player, mail.Title, mail.Text, mail.Rewards})
        .at(0)
        .Integer(0);
}

HttpResponse MailRoom::List(const Call& call, const Player& player) {
    // The flags only narrow the list: "read=false" asks for no more than no flag at all.
    const std::int64_t read = IsSet(call, "read");
    const std::int64_t taken = IsSet(call, "got_rewards");
    // Flags and columns are 0 or 1: "read >= 0" lets every mail through, and "read >= 1" drops
    // those still at 0.
    const auto rows = _database.Run("SELECT id, title, text, rewards FROM mails WHERE player = ? AND deleted = 0 "
                                    "AND read >= ? AND got_rewards >= ? ORDER BY id LIMIT ?",
                                    {player.Id, read, taken, std::int64_t{ListLimit}});
    ordered_json data = ordered_json::array();
    for (const Database::Row& row : rows)
        data.push_back(
            {{"id", row.Integer(0)}, {"title", row.Text(1)}, {"text", row.Text(2)}, {"rewards", row.Text(3)}});
    // Counted before the move below empties data.
    const std::size_t total = data.size();
    return JsonReply({{"data", std::move(data)}, {"total", total}, {"page", 1}, {"limit", ListLimit}});
}

HttpResponse MailRoom::MarkRead(const Call& call, const Player& player) {
    const std::int64_t id = FindOwn(call, player);
    _database.Run("UPDATE mails SET read = 1 WHERE id = ?", {id});
    return JsonReply({{"id", id}});
}

HttpResponse MailRoom::Delete(const Call& call, const Player& player) {
    const std::int64_t id = FindOwn(call, player);
    _database.Run("UPDATE mails SET deleted = 1 WHERE id = ?", {id});
    return JsonReply({{"id", id}});
}

HttpResponse MailRoom::TakeRewards(const Call& call, const Player& player) {
    const std::int64_t id = FindOwn(call, player);
    // Test and change are one statement, so the first call gets the id back and a second one
    // matches no row.
    if (_database.Run("UPDATE mails SET read = 1, got_rewards = 1 WHERE id = ? AND got_rewards = 0 RETURNING id", {id})
            .empty())
        throw Refusal(HttpStatus::Conflict, "rewards already taken");
    return JsonReply({{"id", id}});
}

// The updates of the callers name a mail by its id alone, so they depend on the check of the
// player made here.
std::int64_t MailRoom::FindOwn(const Call& call, const Player& player) {
    const std::optional<std::int64_t> id = ParseNumber<std::int64_t>(call.GetArgument());
    if (!id ||
        _database.Run("SELECT id FROM mails WHERE id = ? AND player = ? AND deleted = 0", {*id, player.Id}).empty())
        throw Refusal(HttpStatus::NotFound, "no such mail");
    return *id;
}

} // namespace tillside
