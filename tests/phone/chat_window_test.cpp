/*
 * Plays the chat screen by taps on a running game and checks what it shows: contact lines, typed
 * bubbles, answers, hints and the photo viewer. The fixture replaces the chat and photo tables of
 * the default balance with a few rows, sets the levels of three cards and adds one ticket. A test
 * may swap the rows again before it opens the window. It then taps, lets game time run and reads
 * the bubbles back as plain strings. A typed message needs that time to appear, so a check
 * straight after the tap finds the typing sign instead of the text.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/text.h"
#include "phone/chat/chat_system.h"
#include "phone/chat/chat_window.h"
#include "phone/ports/phone_windows.h"
#include "support/play.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

using enum ChatStepAction;
using enum ChatSpeakerPosition;
using testing::ElementsAre;

// Game time that carries a chat over one typed step. In the long test below each run of this
// length adds exactly one bubble, and a chat of two such steps is given twice as much.
constexpr float Typing = 2.5F;

// The chat screen, tapped as a player would, over a chat of the test's own with the worker of card 2.
class ChatScreen : public Play {
protected:
    void SetUp() override {
        game.Start(Offline());
        // The cast lets the tables be changed in place, in the very object the game returns as its
        // default balance; a copy would leave the game on its own chats.
        auto& balance = const_cast<BalanceConfig&>(game.Get<GameBalanceConfigs>().DefaultBalance());
        balance.Photos = {{.ID = 7, .PreviewSpriteName = "location-2", .FullResSpriteName = "location-2"}};
        // Points into the live balance, so assigning to *rows later replaces the chats the game
        // reads. In chat 1 the row after the choice holds one text for each answer: YES leads to
        // GREAT, NO leads to WHY.
        rows = &balance.Chats;
        *rows = {
            Row(1, 1, ShowMessage, "HELLO", ""),    Row(1, 2, ChoseAnswer, "YES", "NO"),
            Row(1, 3, ShowMessage, "GREAT", "WHY"), Row(1, 4, ShowPhoto, "7", ""),
            Row(1, 5, UnblockControl, "", ""),      Row(2, 1, ShowMessage, "AGAIN", "", 9),
            Row(2, 2, UnblockControl, "", ""),
        };
        // Level 1 makes both cards owned. For card 2 it is enough for chat 1, whose rows ask for
        // level 1, and too low for chat 2, whose first row asks for level 9.
        for (const int card : {2, 3})
            SetLevel(card, 1);
        // Level 0 stands for a card that is not owned; the last test opens the window with this
        // one.
        SetLevel(4, 0);
        // Starting a chat costs a ticket, so this one pays for a single start and leaves 0.
        game.Get<ICurrencySystem>().AddCurrency(GameParamType::Tickets, 1, GetRewardPlace::None);
    }

    // Each row belongs to card 2, which is also the speaker, even in the answer step; only the
    // side of the screen tells an answer from the rest.
    ChatConfig Row(int chat, int step, ChatStepAction action, std::string first, std::string second, int level = 1) {
        return {.CharacterId = 2,
                .ChatId = chat,
                .RequiredLevel = level,
                .StepId = step,
                .StepAction = action,
                .StepActionParam1 = std::move(first),
                .StepActionParam2 = std::move(second),
                .SpeakerId = 2,
                .Position = action == ChoseAnswer ? Right : Left};
    }
    // Changes a copy of the card's data and writes it back whole, so the fields other than the
    // level keep their values.
    void SetLevel(int cardId, int level) {
        CharacterCard& card = *game.Get<ICharacterCardFactory>().GetById(cardId);
        CharacterCardData data = card.GetData();
        data.Level = level;
        card.SetData(data);
    }
    ChatWindow& Window() { return *game.Get<WindowsSystem>().GetWindow<ChatWindow>(); }
    void OpenChats(ChatWindowParams params = {}) {
        game.Get<WindowsSystem>().OpenWindow<ChatWindow>(params);
        game.RunFor(1);
    }
    double Tickets() { return game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Tickets); }
    // False both for a node that is hidden and for a path that finds nothing, so a caller can't
    // tell the two apart.
    bool Shown(std::string_view path) {
        const Node* node = Player::TryFind(path);
        return node && node->IsActive();
    }
    std::string TextOf(std::string_view path) { return Player::Find<Text>(path).GetText(); }
    // What the bubbles say, top to bottom; a photo as "photo".
    std::vector<std::string> Bubbles() {
        std::vector<std::string> said;
        // The typing sign sits in this same Content node but isn't reported: the list comes out
        // empty while the sign is shown. Children without a message component and hidden ones are
        // passed over.
        for (const auto& child : Player::Find<Node>("ChatWindow/Messages/List/Viewport/Content").GetChildren()) {
            const auto* bubble = child->Get<ChatMessageUiItem>();
            if (!bubble || !child->IsActive())
                continue;
            said.push_back(bubble->GetMessageType() == ChatMessageType::ReceivedMsgPhoto
                               ? "photo"
                               : child->FindBelow<Text>()->GetText());
        }
        return said;
    }
    bool IsRunning() { return game.Get<GameFlags>().Has(GameFlag::ChatIsRunning); }

    // Set in SetUp and not owned: the vector belongs to the game's balance, so the pointer is of
    // use only while that game runs.
    std::vector<ChatConfig>* rows = nullptr;
};

TEST_F(ChatScreen, TheContactsListOwnedWorkersAndManagersWithABadgeWhileAChatCanStart) {
    OpenChats();
    // Here the argument is the position of a line in the contacts, not a card's id: 0 is the line
    // of card 2.
    ASSERT_TRUE(Window().GetTutorialButton(0));
    EXPECT_TRUE(Shown("ChatWindow/Contacts/List/ChatCharacterUiItem"));
    EXPECT_EQ(Window().GetTutorialButton(99), nullptr) << "past the lines there is no button";
    // Card 2 has a chat for its level; card 3 has none; card 4 isn't owned; card 1 is no worker.
    const auto& lines = Player::Find<Node>("ChatWindow/Contacts/List/Viewport/Content").GetChildren();
    std::vector<std::string> names;
    std::vector<bool> badges;
    for (const auto& line : lines) {
        if (!line->IsActive() || !line->Get<ChatCharacterUiItem>())
            continue;
        names.push_back(line->FindBelow<Text>()->GetText());
        badges.push_back(line->FindNode("Badge")->IsActiveSelf());
    }
    // Guards the two indexed reads below. It asks for at least two lines, not exactly two, as
    // SetUp sets the levels of cards 2, 3 and 4 only.
    ASSERT_GE(names.size(), 2U);
    EXPECT_EQ(names[0], PrettyPrint::ToLocalized("CHARACTER_NAME_2"));
    EXPECT_EQ(names[1], PrettyPrint::ToLocalized("CHARACTER_NAME_3"));
    EXPECT_TRUE(badges[0]);
    EXPECT_FALSE(badges[1]);
    EXPECT_TRUE(Window().IsChatWithCharacterAvailable(2));
    // Spends whatever is held, so the chat of card 2 fails for want of a ticket alone; its level
    // and its rows are unchanged since the check above.
    game.Get<ICurrencySystem>().SpendCurrency(GameParamType::Tickets, Tickets(), SpendCurrencyPlace::None);
    EXPECT_FALSE(Window().IsChatWithCharacterAvailable(2)) << "without a ticket";
}

// Follows chat 1 row by row: HELLO is typed, the choice waits for a tap, the second answer picks
// WHY, then the photo arrives and the last row ends the chat. The later part checks that what was
// said outlives closing and reopening the messages.
TEST_F(ChatScreen, AChatTypesInFollowsTheAnswerShowsThePhotoAndEndsWithTheWindowOpen) {
    OpenChats();
    game.Tap(Window().GetTutorialButton(0)->GetNode());
    game.RunFor(1);
    EXPECT_EQ(Window().GetOpenCharacter(), 2);
    EXPECT_EQ(TextOf("ChatWindow/Messages/Bottom/Hint"), PrettyPrint::ToLocalized("START_CHAT_TIP"));
    game.Tap("ChatWindow/Messages/Bottom/StartChat");
    EXPECT_EQ(Tickets(), 0);
    EXPECT_TRUE(IsRunning());
    EXPECT_FALSE(Shown("ChatWindow/Messages/Bottom/StartChat"));
    EXPECT_THAT(Bubbles(), ElementsAre()) << "the first message is being typed";
    EXPECT_TRUE(Shown("ChatWindow/Messages/List/Viewport/Content/TypingMessage"));
    // The tap does land on the button; what is checked is that the messages stay open, since
    // leaving is refused for as long as the chat runs.
    game.Tap("ChatWindow/Messages/Header/Back");
    EXPECT_TRUE(Shown("ChatWindow/Messages")) << "no way back while a chat runs";

    game.RunFor(Typing);
    EXPECT_THAT(Bubbles(), ElementsAre("HELLO"));
    EXPECT_TRUE(Shown("ChatWindow/Messages/Choice"));
    // The choice itself adds no bubble: after this tap the list goes from HELLO straight to WHY,
    // and NO isn't among the bubbles.
    game.Tap("ChatWindow/Messages/Choice/Second");
    game.RunFor(Typing);
    EXPECT_THAT(Bubbles(), ElementsAre("HELLO", "WHY")) << "the second answer takes the second thread";
    game.RunFor(Typing);
    EXPECT_THAT(Bubbles(), ElementsAre("HELLO", "WHY", "photo"));

    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(Window().IsClosed()) << "the chat ends with its window open";
    EXPECT_TRUE(Player::Find<ScrollView>("ChatWindow/Messages/List").IsEnabled()) << "the list takes drags again";
    EXPECT_TRUE(Shown("ChatWindow/Messages/Bottom/StartChat"));
    // The start button is back but dead: chat 1 is done and chat 2 asks for level 9 while the card
    // has level 1.
    EXPECT_FALSE(Player::Find<BaseButton>("ChatWindow/Messages/Bottom/StartChat").IsInteractable());
    EXPECT_THAT(TextOf("ChatWindow/Messages/Bottom/Hint"), testing::HasSubstr("2")) << "chat 2 needs level 9";
    // A leftover %1 would mean that the hint's placeholder was never filled in.
    EXPECT_THAT(TextOf("ChatWindow/Messages/Bottom/Hint"), testing::Not(testing::HasSubstr("%1")));
    EXPECT_FALSE(Player::Find<Node>("ChatWindow/Contacts/List/ChatCharacterUiItem/Badge").IsActiveSelf());
    EXPECT_EQ(TextOf("ChatWindow/Contacts/List/ChatCharacterUiItem/LastMessage"),
              PrettyPrint::ToLocalized("PHOTO_IMAGE_MSG"));

    game.Tap("ChatWindow/Messages/Header/Back");
    game.RunFor(1);
    EXPECT_FALSE(Shown("ChatWindow/Messages"));
    game.Tap(Window().GetTutorialButton(0)->GetNode());
    game.RunFor(1);
    EXPECT_THAT(Bubbles(), ElementsAre("HELLO", "WHY", "photo")) << "opened again, the history replays";
    game.Tap("ChatWindow/Messages/List/Viewport/Content/ReceivedPhoto/Bubble");
    game.RunFor(1);
    EXPECT_TRUE(Player::TryFind("PhotoViewerWindow")->IsActive());
}

// Nobody would hear of its end: a tutorial waiting for it would hang, and the list would stay dead to drags.
TEST_F(ChatScreen, AChatThatEndsAsItStartsStillEndsOnTheScreen) {
    *rows = {Row(1, 1, ShowMessage, "", ""), Row(1, 2, UnblockControl, "", "")};
    OpenChats({.CardId = 2});
    // No contact is tapped here: the card id in the window's parameters takes the place of the tap
    // on her line.
    EXPECT_EQ(Window().GetOpenCharacter(), 2) << "opened with a card, her messages show at once";
    game.Tap("ChatWindow/Messages/Bottom/StartChat");
    // No time is run between the tap and these checks, so the chat has to be over as part of its
    // start. With its only chat used up the hint changes to the one for no chats.
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(Player::Find<ScrollView>("ChatWindow/Messages/List").IsEnabled());
    EXPECT_EQ(TextOf("ChatWindow/Messages/Bottom/Hint"), PrettyPrint::ToLocalized("NO_CHARACTER_CHATS"));
}

// With its template gone a kind of bubble shows nothing, and the chat still goes on to its end.
TEST_F(ChatScreen, ABubbleWhoseTemplateIsGoneShowsNothingAndTheChatGoesOn) {
    *rows = {Row(1, 1, ShowPhoto, "7", ""), Row(1, 2, ShowMessage, "AFTER", ""), Row(1, 3, UnblockControl, "", "")};
    OpenChats({.CardId = 2});
    Player::Find<Node>("ChatWindow/Templates/ReceivedPhoto").Destroy();
    // Removing the template isn't enough: photo bubbles already standing in the list could still
    // be used, so they go as well.
    for (const auto& child : Player::Find<Node>("ChatWindow/Messages/List/Viewport/Content").GetChildren())
        if (const auto* bubble = child->Get<ChatMessageUiItem>();
            bubble && bubble->GetMessageType() == ChatMessageType::ReceivedMsgPhoto)
            child->Destroy();
    // Announced before the tap, since the message is reported while the chat runs.
    errors.Expect("no template for messages of the kind ReceivedMsgPhoto");
    game.Tap("ChatWindow/Messages/Bottom/StartChat");
    // Time for two steps, the photo that can't be shown and the message after it. A chat stuck on
    // the first would leave the list without AFTER.
    game.RunFor(Typing * 2);
    EXPECT_THAT(Bubbles(), ElementsAre("AFTER"));
    EXPECT_FALSE(IsRunning());
}

TEST_F(ChatScreen, OpenedWithACardNotOwnedOnlyTheContactsShow) {
    OpenChats({.CardId = 4});
    // SetUp left card 4 at level 0, so the id is turned down and no character is open, where an
    // owned card would go straight to its messages.
    EXPECT_EQ(Window().GetOpenCharacter(), std::nullopt);
    EXPECT_FALSE(Shown("ChatWindow/Messages"));
}

} // namespace
} // namespace tillside
