/*
 * Plays short scripted chats through ChatSystem and checks the history, the saved record, the
 * unlocked photo and the blocking of buttons. SetUp puts the script into the balance of a fresh
 * offline game. Send raises the events that move a chat on, Answer picks a thread before doing so,
 * and Texts reads the history that results. Reload makes the system load whatever a test has
 * written to the device's preferences.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "core/lifecycle/saves.h"
#include "core/state/game_flags.h"
#include "core/state/game_param.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/economy_rules.h"
#include "engine/storage/preferences.h"
#include "phone/chat/chat_system.h"
#include "phone/gallery/gallery_system.h"
#include "support/play.h"
#include "ui/buttons/base_button.h"

namespace tillside {
namespace {

using enum ChatStepAction;
using enum ChatSpeakerPosition;
using testing::ElementsAre;
using testing::Field;

// A chat of the test's own for a worker's card: a greeting, a choice, the reply of the chosen thread and a photo.
class Chats : public Play {
protected:
    void SetUp() override {
        game.Start(Offline());
        card = game.Get<ICharacterCardFactory>().GetById(2);
        ASSERT_NE(card, nullptr);
        id = card->GetId();
        // The balance is handed out as const, but the chat system reads its rows from there, so
        // the script is written in place.
        auto& balance = const_cast<BalanceConfig&>(game.Get<GameBalanceConfigs>().DefaultBalance());
        balance.Photos = {{.ID = 7, .PreviewSpriteName = "photo_7"}};
        // The two text columns belong to threads 1 and 2, and a column left empty falls back to
        // the other: thread 2 still gets the photo of step 5, whose "7.9" is read as id 7. The
        // pointer lets tests change the script later.
        rows = &balance.Chats;
        *rows = {
            Row(1, 1, ShowMessage, "HELLO", "", 2), Row(1, 2, ChoseAnswer, "YES", "NO"),
            Row(1, 3, ShowMessage, "", "SORRY"),    Row(1, 4, ShowMessage, "GREAT", "WHY"),
            Row(1, 5, ShowPhoto, "7.9", ""),        Row(1, 6, UnblockControl, "", ""),
            Row(2, 1, ShowMessage, "AGAIN", "", 5), Row(2, 2, UnblockControl, "", ""),
        };
    }

    // The script gives the required level on the first row of a chat: 2 for chat 1 and 5 for chat
    // 2.
    ChatConfig Row(int chat, int step, ChatStepAction action, std::string first, std::string second, int level = 0) {
        return {.CharacterId = id,
                .ChatId = chat,
                .RequiredLevel = level,
                .StepId = step,
                .StepAction = action,
                .StepActionParam1 = std::move(first),
                .StepActionParam2 = std::move(second),
                .SpeakerId = id};
    }
    ChatSystem& System() { return game.Get<ChatSystem>(); }
    void SetLevel(int level) {
        CharacterCardData data = card->GetData();
        data.Level = level;
        card->SetData(data);
    }
    bool IsRunning() { return game.Get<GameFlags>().Has(GameFlag::ChatIsRunning); }
    void Send(GameEvents event) { AppEventProvider::TriggerEvent(AppEventType::Chat, event); }
    void Answer(int thread) {
        // The thread must be set before the event, which makes the chat go on along it at once.
        System().GetThread().SetValue(thread);
        Send(GameEvents::AnswerChosen);
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ChatHistoryItem& item : System().GetChatData(id).ChatHistory)
            texts.push_back(item.IsPhoto ? "photo" : item.Data);
        return texts;
    }
    void Reload() {
        // Saves keeps a pointer to this source, so it lives in a member of the fixture and not in
        // a local variable.
        Saves::SetSource(&stored.emplace(game.Get<Preferences>()));
        System().Load(false);
    }

    CharacterCard* card = nullptr;
    int id = 0;
    std::vector<ChatConfig>* rows = nullptr;
    std::optional<StoredOnly> stored;
};

TEST_F(Chats, AChatWaitsForEachStepAndTheAnswerPicksTheThread) {
    EXPECT_FALSE(System().IsEnoughCharacterLevel(4242)) << "a card that the registry lacks";
    SetLevel(1);
    EXPECT_FALSE(System().IsEnoughCharacterLevel(id)) << "the first chat needs level 2";
    SetLevel(2);
    EXPECT_FALSE(System().IsChatsCapReached(id)) << "before the first chat";
    EXPECT_TRUE(System().IsEnoughCharacterLevel(id));
    System().StartNextChat(id);
    EXPECT_TRUE(IsRunning());
    EXPECT_TRUE(BaseButton::IsBlocked());
    EXPECT_THAT(Texts(), ElementsAre("HELLO"));
    Send(GameEvents::AnswerChosen);
    EXPECT_THAT(Texts(), ElementsAre("HELLO")) << "a message waits for itself to be shown";
    Send(GameEvents::MessageSent);
    // The first event closes HELLO and leads to the choice; this second one finds the choice open
    // and must change nothing.
    Send(GameEvents::MessageSent);
    EXPECT_THAT(Texts(), ElementsAre("HELLO")) << "a choice waits for the answer";
    Answer(2);
    EXPECT_THAT(Texts(), ElementsAre("HELLO", "SORRY"));
    Send(GameEvents::MessageSent);
    Send(GameEvents::MessageSent);
    EXPECT_THAT(Texts(), ElementsAre("HELLO", "SORRY", "WHY", "photo"));
    EXPECT_TRUE(game.Get<GallerySystem>().IsGalleryItemUnlocked(7));
    // Confirms the photo, after which step 6 unblocks the controls and ends the chat.
    Send(GameEvents::MessageSent);

    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(BaseButton::IsBlocked());
    EXPECT_EQ(System().GetChatData(id).CompletedChatsCounter, 1);
    // The record holds the thread of a finished chat and one time for the character, but no texts;
    // those are rebuilt from the script on loading.
    EXPECT_EQ(System().GetData().JsonData,
              fmt::format(R"({{"Data":[{{"CharacterId":{},"ChatsData":[{{"ChatId":1,"ChatThreadId":2}}],)"
                          R"("LastMsgTime":{}}}]}})",
                          id, System().GetChatData(id).ChatHistory.front().UnixEpochDate));
    EXPECT_FALSE(System().IsEnoughCharacterLevel(id)) << "the second chat needs level 5";
    EXPECT_FALSE(System().IsChatsCapReached(id));
    SetLevel(5);
    EXPECT_TRUE(System().IsEnoughCharacterLevel(id));
    System().StartNextChat(id);
    Send(GameEvents::MessageSent);
    // The script has two chats, so none is left and even level 5 is no longer enough.
    EXPECT_TRUE(System().IsChatsCapReached(id));
    EXPECT_FALSE(System().IsEnoughCharacterLevel(id));
}

// Each would leave the player's buttons blocked, and saving off, for the rest of the run.
TEST_F(Chats, AChatWithoutItsLastRowOrWithAStepMissingStillEnds) {
    errors.Expect("photoConfig with id 99 not found");
    errors.Expect("has no step 2");
    // Each case is the character's next chat.
    const struct {
        const char* Name;
        std::vector<ChatConfig> Rows;
    } cases[] = {
        {"no rows", {}},
        {"only empty texts", {Row(2, 1, ShowMessage, "", ""), Row(2, 2, None, "", "")}},
        {"no row to unblock", {Row(3, 1, BlockControl, "", ""), Row(3, 2, ShowMessage, "", "")}},
        {"a photo that is not there", {Row(4, 1, ShowPhoto, "99", ""), Row(4, 2, UnblockControl, "", "")}},
        {"a gap in the steps", {Row(5, 1, ShowMessage, "", ""), Row(5, 3, ShowMessage, "", "")}},
    };
    // A case counts as a finished chat even without rows, so the first uses up chat 1 and the
    // others carry the ids 2 to 5.
    for (const auto& [name, chat] : cases) {
        SCOPED_TRACE(name);
        *rows = chat;
        // No event is sent here: empty texts and a missing photo have nothing to wait for, so the
        // chat must run to its end within this call.
        System().StartNextChat(id);
        EXPECT_FALSE(IsRunning());
        EXPECT_FALSE(BaseButton::IsBlocked());
    }
    EXPECT_EQ(System().GetChatData(id).CompletedChatsCounter, std::size(cases));
}

TEST_F(Chats, TheHistoryIsRebuiltFromTheThreadEachChatEndedOn) {
    SetLevel(1);
    // Position 4 lies just behind GREAT, which makes this a second row of step 4. Its column for
    // thread 1 is empty, so the history takes the text of the other one, as it does for SORRY.
    rows->insert(rows->begin() + 4, Row(1, 4, ShowMessage, "", "ONLY_SECOND"));
    // An id that is not a number yields no photo, and the row after it has an action that leaves
    // nothing in the history.
    rows->push_back(Row(1, 7, ShowPhoto, "x", ""));
    rows->push_back(Row(1, 8, None, "NOT_KEPT", ""));
    game.Get<Preferences>().SetString(
        "CHATS_SYSTEM", fmt::format(R"({{"Data":[{{"CharacterId":{},"ChatsData":[{{"ChatId":1,"ChatThreadId":1}}],)"
                                    R"("LastMsgTime":1700000000}}]}})",
                                    id));
    Reload();
    EXPECT_THAT(Texts(), ElementsAre("HELLO", "SORRY", "GREAT", "ONLY_SECOND", "photo"));
    // Only one time is stored per character, so all rebuilt items share it.
    EXPECT_THAT(System().GetChatData(id).ChatHistory,
                testing::Each(Field(&ChatHistoryItem::UnixEpochDate, 1700000000)));
    EXPECT_EQ(System().GetChatData(id).CompletedChatsCounter, 1);
    EXPECT_TRUE(game.Get<GallerySystem>().IsGalleryItemUnlocked(7));
}

// Older saves kept the whole history; the thread is found from the last text of each chat.
TEST_F(Chats, AnOlderRecordIsMigratedOnlyWhileTheNewerOneIsMissing) {
    Preferences& device = game.Get<Preferences>();
    // WHY stands in the second column, so chat 1 ended on thread 2, and AGAIN in the first gives
    // thread 1 for chat 2, whose photo is passed over. Chat 3 is counted but has no text and falls
    // back to thread 1.
    const std::string old = fmt::format(R"([{{"CharacterId":{},"CompletedChatsCounter":3,"ChatHistory":[)"
                                        R"({{"ChatId":1,"Data":"WHY"}},{{"ChatId":2,"Data":"AGAIN"}},)"
                                        R"({{"ChatId":2,"IsPhoto":true,"Data":"NO"}}]}},{{"CharacterId":0}}])",
                                        id);
    device.DeleteKey("CHATS_SYSTEM");
    device.SetString("CHATS", old);
    Reload();
    EXPECT_FALSE(device.HasKey("CHATS"));
    EXPECT_THAT(System().GetData().JsonData,
                testing::HasSubstr(R"("ChatsData":[{"ChatId":1,"ChatThreadId":2},{"ChatId":2,"ChatThreadId":1},)"
                                   R"({"ChatId":3,"ChatThreadId":1}])"));
    EXPECT_EQ(System().GetChatData(id).CompletedChatsCounter, 3);

    // A newer record counts even when it is empty: the old one is then dropped unread, and the
    // counter is 0 instead of 3.
    device.SetString("CHATS_SYSTEM", R"({"Data":[]})");
    device.SetString("CHATS", old);
    Reload();
    EXPECT_EQ(System().GetChatData(id).CompletedChatsCounter, 0);
    EXPECT_FALSE(device.HasKey("CHATS"));
}

TEST_F(Chats, QuittingDuringAChatLeavesNoTraceOfIt) {
    SetLevel(1);
    // Gives the regular save time to store the state before the chat.
    game.RunFor(4);
    System().StartNextChat(id);
    Send(GameEvents::MessageSent);
    // Just as long again, now with the chat running, when a save would keep half of it.
    game.RunFor(4);
    game.KillAndRestart();
    EXPECT_EQ(System().GetChatData(id).CompletedChatsCounter, 0);
    EXPECT_FALSE(game.Get<GameFlags>().Has(GameFlag::ChatIsRunning));
}

} // namespace
} // namespace tillside
