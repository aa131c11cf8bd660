/*
 * Fetches the current event's leaderboard, numbers its rows, finds the player among them and hands
 * the board to OnDataUpdate. A missing event or an empty reply sends an update without a board, so
 * listeners hear of those too. GetRewardsFor answers from the ranges that the last fetch found.
 */
#include "events/framework/leaderboard_system.h"

#include "core/balance/game_balance_configs.h"
#include "engine/base/log.h"
#include "events/framework/game_event_system.h"
#include "online/server/server_system.h"

namespace tillside {

LeaderboardSystem::LeaderboardSystem() = default;

Task<> LeaderboardSystem::GetDataFromServer() {
    const int eventId = _events->EventId();
    const GameEventBalanceBase* event =
        eventId == 0 ? nullptr : _balance->Get<GameEventBalanceBase>([&](const GameEventBalanceBase& balance) {
            return balance.Id == eventId;
        });
    if (!event) {
        OnDataUpdate(std::nullopt);
        co_return;
    }
    // Points into the balance, which must outlive it. It is set before the await, so places can be
    // priced while the reply is still under way, or after it came back empty.
    _ranges = &event->Leaderboard;
    const ServerLeaderboardData reply = co_await _server->GetLeaderboard(event->Name);
    if (!reply.data) {
        LogWarning("Leaderboard Data from server is null");
        OnDataUpdate(std::nullopt);
        co_return;
    }
    LeaderboardCommonData board;
    if (reply.me) {
        board.PlayerData.Nickname = reply.me->name;
        board.PlayerData.Points = reply.me->points;
    }
    int position = 0;
    for (const RoomUserData& row : *reply.data) {
        ++position;
        // Found by name and points: the last row that has both is the player's.
        if (reply.me && row.name == reply.me->name && row.points == reply.me->points)
            board.PlayerData.Position = position;
        LeaderboardItemData item;
        // The index counts from 0 and the position from 1: the third row gets 2 and 3.
        item.Index = position - 1;
        item.Position = position;
        item.Nickname = row.name;
        item.Points = row.points;
        board.CommonDataList.push_back(std::move(item));
    }
    OnDataUpdate(board);
}

std::vector<Reward> LeaderboardSystem::GetRewardsFor(int position) const {
    return _ranges ? RewardsForPlace(*_ranges, position) : std::vector<Reward>();
}

} // namespace tillside
