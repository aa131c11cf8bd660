/*
 * Declares the class that takes the API's requests, finds the player behind them where one is
 * needed, and answers. Handle and LogIn are the two ways in; Handle picks among the private
 * handlers by method and path. The object owns its LiveEvents and two settings, and shares the
 * database, the clock and the other helpers with its creator.
 */
#pragma once

#include "engine/net/http.h"
#include "standin/handlers/live_events.h"

#include <cstdint>

namespace tillside {

// Names are enough here, as the class holds these by reference. LiveEvents is a member by value
// and needs its full header.
class Accounts;
class Call;
class Database;
class MailRoom;
class ServerClock;
class TemporaryOffers;
struct Player;

// The routes under /api.
class GameServer {
public:
    // The references are kept, so what they name must outlive this object. An empty eventSeedsPath
    // turns the seeding of event saves off.
    GameServer(Database& database, Accounts& accounts, MailRoom& mail, const ServerClock& clock,
               TemporaryOffers& offers, std::string eventSeedsPath)
        : _database(database),
          _accounts(accounts),
          _mail(mail),
          _clock(clock),
          _events(database, clock),
          _offers(offers),
          _eventSeedsPath(std::move(eventSeedsPath)) {}

    HttpResponse Handle(Call& call);
    // The answer to a login whose player is known, which the portal's handshake passes on.
    HttpResponse LogIn(const Player& player);

    void SetMinimumVersion(std::string version) { _minimumVersion = std::move(version); }
    LiveEvents& GetEvents() { return _events; }

private:
    // Open to everybody.
    HttpResponse LogInByPlatformId(const Call& call);
    HttpResponse GetTime(const Call& call);
    HttpResponse StoreException(const Call& call);
    HttpResponse AcceptSocket(const Call& call);

    // The player's profile.
    HttpResponse CheckVersion(const Call& call, const Player& player);
    HttpResponse Rename(const Call& call, const Player& player);
    HttpResponse GetParam(const Call& call, const Player& player);
    HttpResponse ChangeParam(const Call& call, const Player& player);
    std::int64_t ReadParam(const Player& player, const std::string& name);

    // Saves.
    HttpResponse StoreMainSnapshot(const Call& call, const Player& player);
    HttpResponse ListMainSnapshots(const Call& call, const Player& player);
    HttpResponse StoreEventSnapshot(const Call& call, const Player& player);
    HttpResponse GetEventSnapshot(const Call& call, const Player& player);
    HttpResponse StoreSnapshot(const Player& player, std::string_view event, const std::string& data);
    // Stores the event's first save from the seeds folder as the player's, when there is one.
    void SeedEventSnapshot(const Player& player, const std::string& event);

    HttpResponse ListTemporaryOffers(const Call& call, const Player& player);

    Database& _database;
    Accounts& _accounts;
    MailRoom& _mail;
    const ServerClock& _clock;
    LiveEvents _events;
    TemporaryOffers& _offers;
    std::string _eventSeedsPath;
    // Lets every client in until SetMinimumVersion raises it, since VersionNumbers turns "0" into
    // an empty list.
    std::string _minimumVersion = "0";
};

} // namespace tillside
