/*
 * Keeps players and their tokens in the database and finds a player by account, id or token. The
 * caller gets a token in plain form while the table holds its SHA-256 digest, so a lookup hashes
 * what it is given and searches for that. Authenticate turns a failed lookup into a Refusal, where
 * the finders return an empty optional.
 */
#include "standin/handlers/accounts.h"

#include "engine/storage/crypto.h"
#include "engine/storage/database.h"
#include "standin/handlers/call.h"

namespace tillside {
namespace {

// Relies on the column order id, nick, blocked, which every query passed to it must keep.
std::optional<Player> ToPlayer(const std::vector<Database::Row>& rows) {
    if (rows.empty())
        return std::nullopt;
    return Player{.Id = rows[0].Integer(0), .Nick = rows[0].Text(1), .Blocked = rows[0].Integer(2) != 0};
}

std::int64_t Stored(TokenKind kind) {
    return static_cast<std::int64_t>(kind);
}

} // namespace

Player Accounts::FindOrCreate(const std::string& account, const std::string& nick) {
    if (std::optional<Player> known = FindByAccount(account))
        return std::move(*known);
    // The row starts with an empty nick because the default one needs the id that the insert
    // returns: id 7 without a nickname becomes Player7.
    const auto stored = _database.Run("INSERT INTO players (account, nick) VALUES (?, '') RETURNING id", {account});
    Player player{.Id = stored.at(0).Integer(0)};
    player.Nick = nick.empty() ? fmt::format("Player{}", player.Id) : nick;
    Rename(player.Id, player.Nick);
    // Comes last, so the listener finds the player stored under the final nickname.
    _onCreated(player.Id);
    return player;
}

std::optional<Player> Accounts::FindByAccount(const std::string& account) {
    return ToPlayer(_database.Run("SELECT id, nick, blocked FROM players WHERE account = ?", {account}));
}

std::optional<Player> Accounts::FindById(std::int64_t id) {
    return ToPlayer(_database.Run("SELECT id, nick, blocked FROM players WHERE id = ?", {id}));
}

void Accounts::Rename(std::int64_t id, const std::string& nick) {
    _database.Run("UPDATE players SET nick = ? WHERE id = ?", {nick, id});
}

void Accounts::SetBlocked(std::int64_t id, bool blocked) {
    _database.Run("UPDATE players SET blocked = ? WHERE id = ?", {std::int64_t{blocked}, id});
}

std::string Accounts::IssueToken(std::int64_t id, TokenKind kind) {
    // A repeatable token is derived from the digest stored at this moment, so it must be made
    // before the new one is written.
    std::string token = _seed ? MakeRepeatableToken(id, kind) : SecureRandomToken();
    _database.Run("REPLACE INTO tokens VALUES (?, ?, ?)", {Sha256Hex(token), id, Stored(kind)});
    return token;
}

// Each follows from the one before, so a restart with the same seed never hands out an old token again.
std::string Accounts::MakeRepeatableToken(std::int64_t id, TokenKind kind) {
    const auto older = _database.Run("SELECT digest FROM tokens WHERE player = ? AND kind = ?", {id, Stored(kind)});
    return Sha256Hex(
        fmt::format("{} {} {} {}", _seed.value(), id, Stored(kind), older.empty() ? "" : older[0].Text(0)));
}

std::optional<Player> Accounts::FindByToken(const std::string& token, TokenKind kind) {
    return ToPlayer(
        _database.Run("SELECT id, nick, blocked FROM players JOIN tokens ON player = id WHERE digest = ? AND kind = ?",
                      {Sha256Hex(token), Stored(kind)}));
}

// Looks at the token only: a blocked player is returned too, with Blocked set.
Player Accounts::Authenticate(const std::string& token, TokenKind kind) {
    std::optional<Player> player = FindByToken(token, kind);
    if (!player)
        throw Refusal(HttpStatus::Unauthorized, "unauthorized");
    return std::move(*player);
}

} // namespace tillside
