#pragma once

#include "core/vocabulary/game_events.h"

#include <string>

namespace tillside {

ENUM(ChatStepAction, None = 0, ShowMessage = 1, ChoseAnswer = 2, ShowPhoto = 3, UnblockControl = 4, BlockControl = 5);

ENUM(ChatSpeakerPosition, Left = 0, Right = 1);

// One step of a chat.
struct ChatConfig {
    int CharacterId = 0;
    int ChatId = 0;
    int RequiredLevel = 0;
    int StepId = 0;
    ChatStepAction StepAction{};
    std::string StepActionParam1;
    std::string StepActionParam2;
    int SpeakerId = 0;
    ChatSpeakerPosition Position{};
    std::string AnalyticsStep;

    RECORD(CharacterId, ChatId, RequiredLevel, StepId, StepAction, StepActionParam1, StepActionParam2, SpeakerId,
           Position, AnalyticsStep)
};

// A set of photos that are unlocked by counting an event.
struct CollectionConfig {
    int ID = 0;
    std::string TitleToken;
    std::string DescriptionToken;
    GameEvents Action{};
    double OldTargetValue = 0; // only for reading old saves
    double BaseTarget = 0;
    float K = 0;
    std::string PreviewEndpointUrl;
    int OfferId = 0;

    RECORD(ID, TitleToken, DescriptionToken, Action, OldTargetValue, BaseTarget, K, PreviewEndpointUrl, OfferId)
};

} // namespace tillside
