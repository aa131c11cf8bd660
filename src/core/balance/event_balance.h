#pragma once

#include "core/balance/base_balance_config.h"
#include "core/balance/level_tables.h"
#include "core/balance/rows/event_rows.h"
#include "core/vocabulary/event_type.h"

namespace tillside {

// One live event: who it is to the server, how it looks, what it awards, and the tables of its level.
struct GameEventBalanceBase : BaseBalanceConfig, LevelTables {
    int Id = 0;
    std::string Name; // on the server
    int Level = 0;
    EventType Type{};
    std::string TitleToken;
    std::string SceneName;
    std::string ButtonIconSpriteName;
    std::string WindowBannerSpriteName;
    std::string OfferBannerSpriteName;
    std::string LoaderWindowSpriteName;
    // What the event's window says while it runs and once it is over, so that each event speaks of itself.
    std::string NotFinishedToken = "EVENT_NOT_FINISHED_MSG";
    std::string FinishedToken = "EVENT_FINISHED_MSG";
    std::string FinishedLeaveToken = "EVENT_FINISHED_LEAVE_MSG";

    // Milestones in the order they are reached, and ranges of places from the best down.
    std::vector<EventRewardConfig> Rewards;
    std::vector<LeaderboardRewardConfig> Leaderboard;

    void OnParsed() override;
    void LoadFromJson(std::string_view json) override;

    RECORD_EXTENDS(LevelTables, Id, Name, Level, Type, TitleToken, SceneName, ButtonIconSpriteName,
                   WindowBannerSpriteName, OfferBannerSpriteName, LoaderWindowSpriteName, NotFinishedToken,
                   FinishedToken, FinishedLeaveToken, Rewards, Leaderboard)
};

// The registry holds one table of each type, so each template has a type of its own.
struct Event1Balance final : GameEventBalanceBase {};
struct Event2Balance final : GameEventBalanceBase {};

// The points on the map of an energy event.
struct EnergyEventBalance final : BaseBalanceConfig {
    std::vector<EnergyEventPointConfig> Points;

    void OnParsed() override;
    void LoadFromJson(std::string_view json) override;

    RECORD(Points)
};

} // namespace tillside
