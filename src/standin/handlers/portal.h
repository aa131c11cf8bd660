/*
 * Declares the class that answers the portal's requests through one entry point, Handle, and keeps
 * no state beyond references to its collaborators.
 */
#pragma once

#include "engine/net/http.h"

namespace tillside {

class Accounts;
class Call;
class Database;
class GameServer;
struct Player;

// The routes under /portal: accounts, and payments in play money.
class Portal {
public:
    Portal(Database& database, Accounts& accounts, GameServer& gameServer)
        : _database(database), _accounts(accounts), _gameServer(gameServer) {}

    HttpResponse Handle(Call& call);

private:
    HttpResponse LogIn(const Call& call);
    HttpResponse ShakeHands(const Call& call);
    HttpResponse CreatePayment(const Call& call);
    HttpResponse PutPayment(const Call& call);

    Player Authenticate(const Call& call);

    // Held by reference, so all three must outlive the Portal.
    Database& _database;
    Accounts& _accounts;
    GameServer& _gameServer;
};

} // namespace tillside
