#pragma once

#include "core/vocabulary/game_events.h"
#include "core/vocabulary/reward.h"
#include "core/vocabulary/task_action.h"

#include <string>
#include <vector>

namespace tillside {

ENUM(TaskClass, Task = 0, Merge2Task = 1);

// A task: an event to count, and what finishing it gives.
struct TaskConfig {
    int Region = 0;
    int ID = 0;
    TaskClass Class{};
    GameEvents TaskType{};
    float Count = 0;
    std::string Var1;
    std::string Var2;
    std::string RewardText;
    std::string Token;
    std::string Sprite;
    std::string RewardSprite;
    TaskAction ActionStart{};
    TaskAction ActionCompleted{};
    TaskAction ActionFinish{};
    std::string ActionParam1;
    std::string ActionParam2;
    int SortId = 0;
    std::string TaskName;

    // Filled from the text at import.
    std::vector<Reward> Rewards;
    void OnParsed();

    RECORD(Region, ID, Class, TaskType, Count, Var1, Var2, RewardText, Token, Sprite, RewardSprite, ActionStart,
           ActionCompleted, ActionFinish, ActionParam1, ActionParam2, SortId, TaskName, Rewards)
};

// A rank of the player and the experience that reaches it.
struct RankConfig {
    int Id = 0;
    int Exp = 0;
    std::string RewardText;
    TaskAction Action{};
    std::string ActionParam1;
    std::string ActionParam2;

    // Filled from the text at import.
    std::vector<Reward> Rewards;
    void OnParsed();

    RECORD(Id, Exp, RewardText, Action, ActionParam1, ActionParam2, Rewards)
};

// An achievement of the desktop store.
struct AchievementConfig {
    int Id = 0;
    std::string StringId;
    std::string StatId;
    GameEvents Type{};
    float TargetValue = 0;
    int Param1 = 0;
    int Param2 = 0;
    std::string Name;
    std::string Description;

    RECORD(Id, StringId, StatId, Type, TargetValue, Param1, Param2, Name, Description)
};

} // namespace tillside
