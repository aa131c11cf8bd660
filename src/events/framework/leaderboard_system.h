#pragma once

#include "core/vocabulary/reward.h"
#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "ui/lists/scroll_item.h"

#include <optional>
#include <string>
#include <vector>

namespace tillside {

class GameBalanceConfigs;
class GameEventSystem;
class ServerSystem;
struct LeaderboardRewardConfig;

// A row of an event's leaderboard.
struct LeaderboardItemData : ScrollItemData {
    // From 1, in the server's order; 0 for a player outside the rows that came.
    int Position = 0;
    std::string Nickname;
    double Points = 0;
};

struct LeaderboardCommonData {
    std::vector<LeaderboardItemData> CommonDataList;
    LeaderboardItemData PlayerData;
};

// The current event's room on the server, ranked, and what each place earns.
class ILeaderboardSystem : public virtual Object {
public:
    // Nothing when the server gave no room.
    Event<const std::optional<LeaderboardCommonData>&> OnDataUpdate;

    virtual Task<> GetDataFromServer() = 0;
    // By the ranges of the event of the last fetch; none before it.
    virtual std::vector<Reward> GetRewardsFor(int position) const = 0;
};

class LeaderboardSystem final : public ILeaderboardSystem {
public:
    LeaderboardSystem();

    Task<> GetDataFromServer() override;
    std::vector<Reward> GetRewardsFor(int position) const override;

private:
    Inject<GameBalanceConfigs> _balance{this};
    Inject<ServerSystem> _server{this};
    Inject<GameEventSystem> _events{this};
    const std::vector<LeaderboardRewardConfig>* _ranges = nullptr;
};

} // namespace tillside
