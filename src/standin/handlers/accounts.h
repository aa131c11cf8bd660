#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tillside {

class Database;

struct Player {
    std::int64_t Id = 0;
    std::string Nick;
    bool Blocked = false;
};

// The numbers are stored.
enum class TokenKind { Portal = 0, Game = 1 };

// The players and their tokens, which the portal and the game server share.
class Accounts {
public:
    // `onCreated` hears of every new player.
    Accounts(Database& database, std::optional<std::uint64_t> seed, std::function<void(std::int64_t)> onCreated)
        : _database(database), _seed(seed), _onCreated(std::move(onCreated)) {}

    // A new player without a nickname gets one made from their id.
    Player FindOrCreate(const std::string& account, const std::string& nick = {});
    std::optional<Player> FindByAccount(const std::string& account);
    std::optional<Player> FindById(std::int64_t id);
    void Rename(std::int64_t id, const std::string& nick);
    void SetBlocked(std::int64_t id, bool blocked);

    // A new token ends the player's older one of that kind. Only its digest is stored.
    std::string IssueToken(std::int64_t id, TokenKind kind);
    std::optional<Player> FindByToken(const std::string& token, TokenKind kind);
    // The same, refusing an unknown token.
    Player Authenticate(const std::string& token, TokenKind kind);

private:
    std::string MakeRepeatableToken(std::int64_t id, TokenKind kind);

    Database& _database;
    std::optional<std::uint64_t> _seed;
    std::function<void(std::int64_t)> _onCreated;
};

} // namespace tillside
