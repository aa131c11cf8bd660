/*
 * Reads the server's login refusals and socket messages, either of which may be malformed: an
 * unreadable refusal throws, while an unreadable socket message counts as one without an event.
 */
#include "online/server/login_replies.h"

#include "engine/base/error.h"
#include "engine/data/json.h"

namespace tillside {
namespace {

struct BlockedUser {
    std::string user_id;
    RECORD(user_id)
};

struct SocketMessage {
    std::optional<std::string> event;
    RECORD(event)
};

} // namespace

std::optional<std::string> ParseFromErrorUserNumericId(std::string_view refusal) {
    const JsonDocument document(refusal);
    const JsonValue root = document.GetRoot();
    const std::optional<JsonValue> code = root.FindMember("code");
    const std::optional<JsonValue> error = root.FindMember("error");
    if (!code || !error || !code->IsString() || code->AsString() != "user has been blocked")
        return std::nullopt;

    // An "error" of {"user_id": "42"} gives 42; an empty id gives nothing, as if no block had been
    // found.
    BlockedUser user;
    ReadNullableJson(*error, user);
    return user.user_id.empty() ? std::nullopt : std::optional(user.user_id);
}

std::optional<std::string> ReadSocketEvent(std::string_view message) {
    try {
        return FromJson<SocketMessage>(message).event;
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string_view WithoutToken(std::string_view text) {
    // A single occurrence of the word withholds the whole text, not just the part after it.
    return text.find("token") != text.npos ? "(withheld, as it may hold a token)" : text;
}

} // namespace tillside
