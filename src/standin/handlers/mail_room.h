#pragma once

#include "engine/net/http.h"
#include "standin/handlers/mail.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tillside {

class Call;
class Database;
struct Player;

// Reads a JSON array of {title, text, rewards}; throws Error naming the file when it can't.
std::vector<Mail> ReadMails(const std::string& path);

// The players' mail: each is read, has had its rewards taken, or is deleted, once and for good.
class MailRoom {
public:
    MailRoom(Database& database, std::vector<Mail> welcome) : _database(database), _welcome(std::move(welcome)) {}

    // Gives the new player the mails that every account starts with.
    void Welcome(std::int64_t player);
    // The id of the new mail.
    std::int64_t Send(std::int64_t player, const Mail& mail);

    HttpResponse List(const Call& call, const Player& player);
    HttpResponse MarkRead(const Call& call, const Player& player);
    HttpResponse Delete(const Call& call, const Player& player);
    // 200 the first time, 409 after.
    HttpResponse TakeRewards(const Call& call, const Player& player);

private:
    // The player's mail of the call's id, refusing another's, an unknown or a deleted one.
    std::int64_t FindOwn(const Call& call, const Player& player);

    Database& _database;
    std::vector<Mail> _welcome;
};

} // namespace tillside
