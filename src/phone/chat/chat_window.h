/*
 * Lays out the phone's chat screen: a window with a contacts pane and a messages pane, and the
 * contact, bubble and typing views it fills. A contact line reports a selection as a character id
 * and quality, the same pair StartChatWithId takes to open that character's messages. A running
 * chat drives the window through IChatView, handing it a text, a photo or a pair of answers at a
 * time. Bubbles are kept in a pool and found again by kind, while a single typing view stands in
 * for the one about to appear.
 */
#pragma once

#include "core/balance/rows/asset_rows.h"
#include "core/vocabulary/game_flag.h"
#include "core/vocabulary/quality.h"
#include "engine/container/inject.h"
#include "engine/tween/tween.h"
#include "phone/chat/chat_view.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

#include <optional>

namespace tillside {

// Forward declarations are enough because the members below hold these types only through Ref,
// Inject, Handle or a pointer. Code that calls into them has to include their headers itself.
class CharacterCard;
class CharacterPortrait;
class ChatSystem;
class GameFlags;
class GameParam;
class ICharacterCardFactory;
class ICurrencySystem;
class ImageWithPreloaderView;
class ScrollView;
class WindowsSystem;
struct LevelTables;

ENUM(ChatMessageType, ReceivedMsgText = 0, ReceivedMsgPhoto = 1, MyMsgText = 2);

// A character's line in the contacts: her picture, name, the time of her last message and a "!" while a chat with
// her can start.
class ChatCharacterUiItem final : public UiView {
public:
    Event<int, Quality> OnChatCharacterSelect;

    void Init() override;
    void SetCharacterData(int characterId, const std::string& name, const std::string& avatar, Quality quality,
                          const std::string& lastMessage, const std::string& time);
    void ShowBadge(const std::string& text);
    void HideBadge();
    BaseButton& GetButton() const { return *_button; }

private:
    Ref<CharacterPortrait> _avatar{this, "Portrait"};
    Ref<Text> _name{this, "Name"};
    Ref<Text> _lastMessage{this, "LastMessage"};
    Ref<Text> _time{this, "Time"};
    Ref<BaseButton> _button{this, "Open"};
    Ref<Node> _badge{this, "Badge"};
    Ref<Text> _badgeText{this, "Badge/Count"};
    // -1 means no character has been assigned yet. The id and quality are kept because a button
    // press carries no arguments, while OnChatCharacterSelect has to send both.
    int _assignedCharacterId = -1;
    Quality _quality = Quality::Common;
};

// One bubble of a fixed kind: a received text, a received photo, or the player's own text.
class ChatMessageUiItem final : public UiView {
public:
    // Passes the config by reference. A listener that needs it later should take a copy, since the
    // bubble can be given another message.
    Event<const PhotoConfig&> OnPhotoClick;

    void Init() override;
    // Takes no kind, so the bubble must already be of the right one: photo holds a value for a
    // photo bubble and is empty for a text.
    void SetMessage(bool avatarIsShowing, const std::string& avatarName, Quality quality, int chatId,
                    const std::string& text, const std::optional<PhotoConfig>& photo);
    void SetAvatarVisible(bool visible);
    // Showing lays the bubble out again for its text.
    void ChangeActivity(bool show);
    void ResetPhoto();

    ChatMessageType GetMessageType() const { return _messageType; }
    int GetChatId() const { return _chatId; }
    // Reads the node's active flag instead of keeping a second one, so the pool's view of which
    // bubbles are in use can't drift from the screen.
    bool IsShown() const { return GetNode().IsActiveSelf(); }

    FIELDS(UiView, _messageType)

private:
    void OnPhotoPressed();

    // These refs are optional because one class serves all three kinds, and a kind need not have
    // every part: a text bubble can do without a photo. Check each before use. The node and the
    // portrait share the path "Speaker", so hiding the node hides the portrait with it.
    OptionalRef<Node> _avatarObject{this, "Speaker"};
    OptionalRef<CharacterPortrait> _avatar{this, "Speaker"};
    OptionalRef<Text> _text{this, "Bubble/Text"};
    OptionalRef<ImageWithPreloaderView> _photo{this, "Bubble/Photo"};
    // Sits on the bubble itself, the parent of the text and the photo, not on the photo node.
    OptionalRef<BaseButton> _photoButton{this, "Bubble"};
    OptionalRef<Node> _animatedIcon{this, "Bubble/Photo/Moving"};
    ChatMessageType _messageType = ChatMessageType::ReceivedMsgText;
    int _chatId = 0;
    // A copy of its own, so a press can still report the photo after the caller's config is gone.
    // Empty for text bubbles.
    std::optional<PhotoConfig> _photoConfig;
};

// The bubble that shows the other side typing, on either side, until the message it stands for is revealed.
class ChatTypingMessageUiItem final : public UiView {
public:
    // onTyped takes no arguments, so whoever starts the typing must remember for itself which
    // message is to be revealed.
    void ShowTypingMessage(ChatSpeakerPosition position, Callback<> onTyped, Quality quality, bool isAvatarShowing,
                           const std::string& avatarName);
    // Ends the typing without revealing anything.
    void Stop();

    FIELDS(UiView, _typingTime, _leftPositionX, _rightPositionX, _leftColor, _rightColor)

private:
    void OnTyped();

    Ref<Node> _bubble{this, "Typing"};
    Ref<Image> _back{this, "Typing/Back"};
    Ref<Node> _avatarObject{this, "Typing/Speaker"};
    Ref<CharacterPortrait> _avatar{this, "Typing/Speaker/Portrait"};
    float _typingTime = 2;
    // One bubble serves both sides, so each side has its own x and colour here instead of a node
    // of its own. These are defaults that FIELDS exposes for change.
    float _leftPositionX = 100;
    float _rightPositionX = -40;
    Color _leftColor = Color::White();
    Color _rightColor = Color::White();
    Callback<> _onTyped;
};

// The phone's chats: the contacts, and beside them one character's messages, where a chat is started for a ticket,
// typed in bubble by bubble and answered.
class ChatWindow final : public BaseWindow, public IChatView {
public:
    WINDOW(BaseWindow, IChatView)

    // The tutorial's number for the start button.
    static constexpr int StartButton = 100;

    // The constructor and destructor are only declared here, so their bodies can stand where the
    // forward-declared types are complete.
    ChatWindow();
    ~ChatWindow() override;

    void Init() override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void UpdateLocalization() override;
    // 100 is the start button; any other number the contact line of that place.
    BaseButton* GetTutorialButton(int value) override;

    // What the running chat shows.
    void ShowMessage(int speakerId, ChatSpeakerPosition position, const std::string& text, int chatId) override;
    void ShowMessageWithPhoto(int speakerId, ChatSpeakerPosition position, const PhotoConfig& photo,
                              int chatId) override;
    void ShowChooseContainer(const std::string& first, const std::string& second) override;
    // Gives out the address of the window's own button, so the pointer is good only as long as the
    // window's view is.
    BaseButton* ChooseOne() const override { return &*_answerOne; }
    BaseButton* ChooseTwo() const override { return &*_answerTwo; }

    // Whose messages are open; none on the contacts.
    std::optional<int> GetOpenCharacter() const { return _currentCharacterChatId; }
    bool IsChatWithCharacterAvailable(int characterId);

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    // The two panes.
    void RedrawContacts();
    void StartChatWithId(int characterId, Quality quality);
    void CancelChat();
    void OnCharDialogueTweenFinished();
    void RedrawStartChatButton();

    // A chat.
    void StartChatDialogue();
    void OnFlagRemoved(GameFlag flag);
    void OnChatEnded();
    // Covers both message calls in one signature: a text comes with an empty photo, and a photo
    // brings its config.
    void ShowBubble(ChatMessageType kind, int speakerId, ChatSpeakerPosition position, const std::string& text,
                    const std::optional<PhotoConfig>& photo, int chatId);
    void ShowCurrentMessage();
    // A button callback carries no arguments, so each answer has its own handler, and
    // OnAnswerSelected takes the thread number that tells them apart.
    void OnFirstAnswerSelected();
    void OnSecondAnswerSelected();
    void OnAnswerSelected(int thread);

    // The bubbles.
    ChatMessageUiItem* GetMsgItemByType(ChatMessageType kind);
    void ExpandMsgPoolWithType(ChatMessageType kind, int count);
    void AddToPool(ChatMessageUiItem& item);
    // Returns a pointer because the topmost bubble has none above it; callers must allow for null.
    ChatMessageUiItem* ShownBubbleAbove(const ChatMessageUiItem& item) const;
    int CountShownBubbles() const;
    void OpenPhoto(const PhotoConfig& photo);
    void ScrollToBottom(float seconds);

    std::string AvatarNameOf(int characterId) const;
    Quality QualityOf(int characterId) const;

    Inject<GameFlags> _flags{this};
    Inject<ChatSystem> _chats{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<LevelTables> _tables{this};
    Inject<WindowsSystem> _windows{this};

    Ref<Node> _contactsBottom{this, "Window/Contacts/Bottom"};
    Ref<ScrollView> _contactsList{this, "Window/Contacts/List"};
    // Shares its path with the scroll view above: the one node gives both the scrolling and the
    // contact lines.
    Refs<ChatCharacterUiItem> _characterChatsItems{this, "Window/Contacts/List"};
    Ref<Node> _messagesContainer{this, "Messages"};
    Ref<ScrollView> _messagesList{this, "Messages/List"};
    Ref<Node> _messagesContent{this, "Messages/List/Viewport/Content"};
    Ref<Node> _messagesBottom{this, "Messages/Bottom"};
    Ref<BaseButton> _back{this, "Messages/Header/Back"};
    Ref<CharacterPortrait> _headerAvatar{this, "Messages/Header/Portrait"};
    Ref<Text> _headerName{this, "Messages/Header/Name"};
    Ref<BaseButton> _startChat{this, "Messages/Bottom/StartChat"};
    Ref<Text> _hint{this, "Messages/Bottom/Hint"};
    // Lives inside the scrolled content, so it moves along with the bubbles.
    Ref<ChatTypingMessageUiItem> _typing{this, "Messages/List/Viewport/Content/TypingMessage"};
    Ref<Node> _chooseContainer{this, "Messages/Choice"};
    Ref<Node> _clickBlocker{this, "Messages/Blocker"};
    Ref<BaseButton> _answerOne{this, "Messages/Choice/First"};
    Ref<BaseButton> _answerTwo{this, "Messages/Choice/Second"};
    Refs<ChatMessageUiItem> _templates{this, "Templates"};

    // Null until a chat gives it a parameter, so check it before use.
    GameParam* _dialogThread = nullptr;
    std::vector<Handle<ChatMessageUiItem>> _messageChatsItems;
    // An empty optional, not a special id, stands for the contacts pane, so every int stays usable
    // as a character id.
    std::optional<int> _currentCharacterChatId;
    Quality _currentQuality = Quality::Common;
    Handle<ChatMessageUiItem> _currentTypingMessage;
    bool _awaitingEnd = false;
    // Two tweens, so that a scroll to the bottom doesn't replace a pane slide that is still
    // running.
    Tween _slide;
    Tween _scroll;
};

} // namespace tillside
