#pragma once

#include "engine/data/reflect.h"

#include <optional>
#include <string>

// What the game server answers to a login, whether it was asked directly or through the portal.
namespace tillside {

struct LoginAcceptance {
    std::string access_token;
    std::string user_numeric_id;
    std::string nick;

    bool IsComplete() const { return !access_token.empty() && !user_numeric_id.empty(); }

    RECORD(access_token, user_numeric_id, nick)
};

// The id of the player, if this refusal says that they are blocked. Throws Error when it is no JSON object.
std::optional<std::string> ParseFromErrorUserNumericId(std::string_view refusal);

// The event that a message on the socket names; nothing when it names none, or can't be read.
std::optional<std::string> ReadSocketEvent(std::string_view message);
// A login's reply as it may be logged.
std::string_view WithoutToken(std::string_view text);

} // namespace tillside
