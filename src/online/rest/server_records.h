#pragma once

#include "core/vocabulary/exception_type.h"
#include "engine/data/reflect.h"

#include <optional>
#include <string>
#include <vector>

// What travels to and from the game server. Members are spelled as they are on the wire.
namespace tillside {

struct PostAuthData {
    std::string id;
    std::string platform_id;
    std::string platform;
    std::string device;
    std::string distribution_platform;

    RECORD(id, platform_id, platform, device, distribution_platform)
};

struct RemoteParamData {
    std::string name;
    int value = 0;

    RECORD(name, value)
};

struct ExceptionData {
    ExceptionType Type = ExceptionType::Unrecognized;
    std::string Text;
    std::string SaveJson;
};

struct ServerEventData {
    int id = 0;
    std::string name;
    std::string start_at;
    std::string end_at;
    bool is_entered = false;

    RECORD(id, name, start_at, end_at, is_entered)
};

struct ServerEnteredEventData {
    int id = 0;
    std::string name;
    int milestones = 0;
    double points = 0;

    RECORD(id, name, milestones, points)
};

struct ServerEventRewardData {
    std::string event_name;
    int milestones = 0;
    double points = 0;
    int position = 0;
    int user_numeric_id = 0;

    RECORD(event_name, milestones, points, position, user_numeric_id)
};

struct RoomUserData {
    std::string name;
    double points = 0;

    RECORD(name, points)
};

// In the four lists below, a missing `data` means that the server gave no answer, which is not an empty list.

struct ServerEventsData {
    std::optional<std::vector<ServerEventData>> data;
    int limit = 0;
    int page = 0;
    int total = 0;

    RECORD(data, limit, page, total)
};

struct ServerEnteredEventsData {
    std::optional<std::vector<ServerEnteredEventData>> data;

    RECORD(data)
};

struct ServerEventsRewardData {
    std::optional<std::vector<ServerEventRewardData>> data;

    RECORD(data)
};

struct ServerLeaderboardData {
    std::optional<std::vector<RoomUserData>> data;
    std::optional<RoomUserData> me;
    int limit = 0;
    int page = 0;
    int total = 0;

    RECORD(data, me, limit, page, total)
};

} // namespace tillside
