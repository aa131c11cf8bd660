#pragma once

#include "core/balance/rows/phone_rows.h"
#include "engine/data/reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tillside {

// One message or photo that a character's chats have shown.
struct ChatHistoryItem {
    int ChatId = 0;
    ChatSpeakerPosition SpeakerPosition{};
    bool IsPhoto = false;
    // The text's token, or the photo's row as JSON.
    std::string Data;
    std::int64_t UnixEpochDate = 0;

    RECORD(ChatId, SpeakerPosition, IsPhoto, Data, UnixEpochDate)
};

// A character's chats: how many were started, and what they showed. It is rebuilt from the saved records at each load;
// only older saves stored it as it is.
struct ChatData {
    int CharacterId = 0;
    // The next chat's id is one more.
    int CompletedChatsCounter = 0;
    std::vector<ChatHistoryItem> ChatHistory;

    RECORD(CharacterId, CompletedChatsCounter, ChatHistory)
};

// A chat that was played, and the thread that its last message step was on.
struct ChatCharItemData {
    int ChatId = 0;
    int ChatThreadId = 1;

    RECORD(ChatId, ChatThreadId)
};

struct CharChatSaveData {
    int CharacterId = 0;
    // In the order in which the chats were started.
    std::vector<ChatCharItemData> ChatsData;
    // When the character's first chat began, in Unix seconds of the game's clock.
    std::int64_t LastMsgTime = 0;

    RECORD(CharacterId, ChatsData, LastMsgTime)
};

struct ChatSaveData {
    std::vector<CharChatSaveData> Data;

    RECORD(Data)
};

} // namespace tillside
