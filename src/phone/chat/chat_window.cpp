/*
 * Shows the characters the player can chat with, opens one character's history as bubbles and
 * plays a running chat bubble by bubble. Choosing a contact rebuilds the history from the chat
 * system's record and slides the message pane in; the start button then hands control to the chat
 * system. Messages and photos asked for by the running chat appear after a timed typing bubble,
 * and the screen replies over the event bus with MessageSent, or with AnswerChosen once an answer
 * is picked. Bubbles come from a pool in which a hidden one counts as free, and sibling indices
 * give their order. While the ChatIsRunning flag is set the pane can't be cancelled, and its
 * removal ends the chat on the screen.
 */
#include "phone/chat/chat_window.h"

#include "core/balance/level_tables.h"
#include "core/bus/app_event_provider.h"
#include "core/state/game_flags.h"
#include "core/state/game_param.h"
#include "core/state/invoke_system.h"
#include "core/text/pretty_print.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "engine/base/date_time.h"
#include "engine/base/error.h"
#include "engine/canvas/scroll_view.h"
#include "engine/data/json.h"
#include "phone/chat/chat_system.h"
#include "phone/gallery/find_photo.h"
#include "phone/ports/phone_windows.h"
#include "phone/ports/photo_viewer.h"
#include "screens/cards/character_portrait.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(ChatCharacterUiItem);
REGISTER_COMPONENT(ChatMessageUiItem);
REGISTER_COMPONENT(ChatTypingMessageUiItem);
REGISTER_COMPONENT(ChatWindow);

namespace {

constexpr float SlideSeconds = 0.35F;
constexpr float ScrollSeconds = 0.25F;
// The pool grows by this many bubbles of a kind when no more than PoolReserve of them are free.
constexpr int PoolGrowth = 10;
constexpr int PoolReserve = 4;

// A card of level 0 is left out whatever its type, so such a character gets no contact line and
// can't be opened through the window's parameters.
bool IsChatCharacter(const CharacterCard& card) {
    const CharacterCardType type = card.GetConfig().Type;
    return card.GetLevel() > 0 && (type == CharacterCardType::WorkerGirl || type == CharacterCardType::ManagerGirl);
}

// A photo kept in a history that no longer reads shows no bubble.
std::optional<PhotoConfig> ReadPhoto(const std::string& json) {
    // An entry that fails with Error costs only itself: StartChatWithId skips it and goes on with
    // the rest of the history.
    try {
        return FromJson<PhotoConfig>(json);
    } catch (const Error& error) {
        LogError("A chat's photo doesn't read: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

// Day and month, then hour and minute, all without leading zeros: "5.3, 9:7".
std::string GetMsgTime(const ChatHistoryItem& item) {
    const DateTime time = DateTime::FromUnixSeconds(item.UnixEpochDate);
    return fmt::format("{}.{}, {}:{}", time.Day(), time.Month(), time.Hour(), time.Minute());
}

void ChatCharacterUiItem::Init() {
    // The lambda reads the id and quality when the button is pressed, so setting it once is enough
    // even though RedrawContacts may give the line to another character later.
    _button->SetCallback({this, [this] { OnChatCharacterSelect(_assignedCharacterId, _quality); }});
}

void ChatCharacterUiItem::SetCharacterData(int characterId, const std::string& name, const std::string& avatar,
                                           Quality quality, const std::string& lastMessage, const std::string& time) {
    _assignedCharacterId = characterId;
    _quality = quality;
    _name->SetText(name);
    _avatar->SetQuality(quality);
    _avatar->ShowPicture(avatar);
    _lastMessage->SetText(lastMessage);
    _time->SetText(time);
}

void ChatCharacterUiItem::ShowBadge(const std::string& text) {
    _badge->SetActive(true);
    _badgeText->SetText(text);
}

void ChatCharacterUiItem::HideBadge() {
    _badge->SetActive(false);
    _badgeText->SetText("!");
}

void ChatMessageUiItem::Init() {
    if (_photoButton)
        _photoButton->SetCallback({this, &ChatMessageUiItem::OnPhotoPressed});
}

void ChatMessageUiItem::OnPhotoPressed() {
    if (_photoConfig)
        OnPhotoClick(*_photoConfig);
}

// Fills the bubble but doesn't show it; ChangeActivity does that. The parts a template lacks are
// skipped, so one method serves the different kinds of bubble. The picture is loaded only when
// avatarIsShowing is true, so a bubble that may need its avatar later has to be filled with true
// first and hidden afterwards through SetAvatarVisible.
void ChatMessageUiItem::SetMessage(bool avatarIsShowing, const std::string& avatarName, Quality quality, int chatId,
                                   const std::string& text, const std::optional<PhotoConfig>& photo) {
    _photoConfig = photo;
    _chatId = chatId;
    SetAvatarVisible(avatarIsShowing);
    if (avatarIsShowing && _avatar) {
        _avatar->SetQuality(quality);
        _avatar->ShowPicture(avatarName);
    }
    // Bubbles are reused, so the icon is set both ways: a text, or a photo with an empty
    // AnimationUri, turns off what an earlier use turned on.
    if (_animatedIcon)
        _animatedIcon->SetActive(photo && !photo->AnimationUri.empty());
    if (_text) {
        // A photo comes with an empty text, and hiding the text's node then keeps an empty label
        // from showing.
        _text->GetNode().SetActive(!text.empty());
        _text->SetText(text);
    }
    if (_messageType == ChatMessageType::ReceivedMsgPhoto && _photo && photo) {
        _photo->SetSprite(photo->PreviewSpriteName);
        if (_photoButton)
            _photoButton->SetInteractable(true);
    }
}

void ChatMessageUiItem::SetAvatarVisible(bool visible) {
    if (_avatarObject)
        _avatarObject->SetActive(visible);
}

void ChatMessageUiItem::ChangeActivity(bool show) {
    GetNode().SetActive(show);
}

// Lets go of both pictures and of the photo's data. After this a press on the photo button does
// nothing until SetMessage gives the bubble a photo again.
void ChatMessageUiItem::ResetPhoto() {
    if (_avatar)
        _avatar->ClearPicture();
    if (_photo)
        _photo->Clear();
    _photoConfig.reset();
}

// Puts the typing bubble at the speaker's side and at the end of its parent, then calls onTyped
// once after _typingTime seconds, unless Stop comes first. Anchors and pivot share one x, 0 for
// Left and 1 for Right, so the offset is measured from that edge.
void ChatTypingMessageUiItem::ShowTypingMessage(ChatSpeakerPosition position, Callback<> onTyped, Quality quality,
                                                bool isAvatarShowing, const std::string& avatarName) {
    _onTyped = std::move(onTyped);
    const bool left = position == ChatSpeakerPosition::Left;
    const float side = left ? 0.0F : 1.0F;
    _bubble->SetAnchors({side, 0.5F}, {side, 0.5F});
    _bubble->SetPivot({side, 0.5F});
    _bubble->SetAnchoredPosition({left ? _leftPositionX : _rightPositionX, 0});
    _back->SetColor(left ? _leftColor : _rightColor);
    _avatarObject->SetActive(isAvatarShowing);
    if (isAvatarShowing) {
        _avatar->SetQuality(quality);
        _avatar->ShowPicture(avatarName);
    }
    // Sibling indices start at 0, so with 12 children the last place is 11. Bubbles added to the
    // parent since the previous typing would otherwise come after this one.
    GetNode().SetSiblingIndex(static_cast<int>(GetNode().GetParent()->GetChildren().size()) - 1);
    GetNode().SetActive(true);
    InvokeSystem::StartInvoke({this, &ChatTypingMessageUiItem::OnTyped}, Seconds{_typingTime});
}

// Ends the typing without calling the callback, so for a bubble stopped this way ChatWindow sends
// no MessageSent.
void ChatTypingMessageUiItem::Stop() {
    InvokeSystem::CancelInvoke({this, &ChatTypingMessageUiItem::OnTyped}, true);
    GetNode().SetActive(false);
    _onTyped = {};
}

void ChatTypingMessageUiItem::OnTyped() {
    _avatar->ClearPicture();
    GetNode().SetActive(false);
    // The callback may start the next bubble's typing, which sets a new one.
    const Callback<> typed = std::exchange(_onTyped, {});
    if (typed)
        typed();
}

ChatWindow::ChatWindow() = default;
ChatWindow::~ChatWindow() = default;

void ChatWindow::Init() {
    BaseWindow::Init();
    // GetThread dereferences a pointer that starts out null, so the chat system must have made its
    // parameter before this window is initialized.
    _dialogThread = &_chats->GetThread();
    for (const Handle<ChatCharacterUiItem>& line : _characterChatsItems) {
        line->Init();
        line->OnChatCharacterSelect.Add(this, &ChatWindow::StartChatWithId);
    }
    // The templates only serve as sources for clones in ExpandMsgPoolWithType and aren't shown
    // themselves.
    for (const Handle<ChatMessageUiItem>& item : _templates)
        if (item)
            item->GetNode().SetActive(false);
    _answerOne->SetCallback({this, &ChatWindow::OnFirstAnswerSelected});
    _answerTwo->SetCallback({this, &ChatWindow::OnSecondAnswerSelected});
    _back->SetCallback({this, &ChatWindow::CancelChat});
    _startChat->SetCallback({this, &ChatWindow::StartChatDialogue});
    _typing->GetNode().SetActive(false);
    // Brings the pane to its closed state: it slides out by its own width and is then deactivated,
    // with no character chosen.
    CancelChat();
}

void ChatWindow::UpdateLocalization() {
    // The label joins the ticket sprite with a localized text, so it is built again here on each
    // change of language.
    _startChat->SetText(SpriteTag("tickets") + " " + Dimmed(PrettyPrint::ToLocalized("START_CHAT_BUTTON")));
    BaseWindow::UpdateLocalization();
}

// Resets the screen to the contact list alone. When the parameters name a card that passes
// IsChatCharacter, that character's chat is opened at once; with no parameters, no card id or an
// unsuitable card the list stays as it is.
void ChatWindow::Open(const WindowParams& params) {
    BaseWindow::Open(params);
    _contactsList->SetNormalizedPosition({0, 1});
    // A vertical position of 0 is the bottom of a scroll list and 1 its top, so contacts start at
    // the first line and messages at the newest.
    _messagesList->SetNormalizedPosition({0, 0});
    RedrawContacts();
    _messagesContainer->SetActive(false);
    _typing->GetNode().SetActive(false);
    _contactsBottom->SetActive(false);
    _messagesBottom->SetActive(false);
    const ChatWindowParams* values = params.Find<ChatWindow>();
    if (!values || !values->CardId)
        return;
    const CharacterCard* card = _cards->GetById(*values->CardId);
    if (card && IsChatCharacter(*card))
        StartChatWithId(card->GetId(), card->GetConfig().Quality);
}

void ChatWindow::OnOpened() {
    BaseWindow::OnOpened();
    _contactsBottom->SetActive(true);
}

void ChatWindow::Close() {
    BaseWindow::Close();
    _contactsBottom->SetActive(false);
    _messagesBottom->SetActive(false);
}

void ChatWindow::OnClosed() {
    BaseWindow::OnClosed();
    // Every pooled bubble lets go of its pictures, shown or not. StartChatWithId fills the bubbles
    // again from the history when a chat is next opened.
    for (const Handle<ChatMessageUiItem>& item : _messageChatsItems) {
        if (item)
            item->ResetPhoto();
    }
}

// Takes either the StartButton value or the index of a contact line, counted from 0. Any other
// value gives null, so callers must be ready for that.
BaseButton* ChatWindow::GetTutorialButton(int value) {
    if (value == StartButton)
        return &*_startChat;
    if (value < 0 || value >= std::ssize(_characterChatsItems))
        return nullptr;
    return &_characterChatsItems[static_cast<std::size_t>(value)]->GetButton();
}

// Lines beyond the characters are hidden; characters beyond the lines have none.
void ChatWindow::RedrawContacts() {
    std::vector<const CharacterCard*> characters;
    for (const auto& card : _cards->GetCards()) {
        if (IsChatCharacter(*card))
            characters.push_back(card.get());
    }
    for (std::size_t index = 0; index < _characterChatsItems.size(); ++index) {
        ChatCharacterUiItem& line = *_characterChatsItems[index];
        line.GetNode().SetActive(index < characters.size());
        if (index >= characters.size())
            continue;
        const CharacterCard& card = *characters[index];
        const ChatData& data = _chats->GetChatData(card.GetId());
        // back() may only be called on a history that has entries, so a character without one gets
        // an empty message and time.
        const bool any = !data.ChatHistory.empty();
        line.SetCharacterData(card.GetId(), PrettyPrint::ToLocalized(fmt::format("CHARACTER_NAME_{}", card.GetId())),
                              AvatarNameOf(card.GetId()), card.GetConfig().Quality,
                              any ? PrettyPrint::ToLocalized("PHOTO_IMAGE_MSG") : "",
                              any ? GetMsgTime(data.ChatHistory.back()) : "");
        if (IsChatWithCharacterAvailable(card.GetId()))
            line.ShowBadge("!");
        else
            line.HideBadge();
    }
}

// The badge follows the same four conditions that make the start button pressable in
// RedrawStartChatButton; a change to one has to be made in the other too.
bool ChatWindow::IsChatWithCharacterAvailable(int characterId) {
    return _currencies->IsEnoughCurrency(GameParamType::Tickets, 1) && _chats->IsEnoughCharacterLevel(characterId) &&
           !_chats->IsChatsCapReached(characterId) && !_flags->Has(GameFlag::ChatIsRunning);
}

// Rebuilds the message pane for one character: hides all bubbles, fills one for each readable
// history entry in order, then slides the pane in from the side. It starts no chat in spite of its
// name; StartChatDialogue does.
void ChatWindow::StartChatWithId(int characterId, Quality quality) {
    _currentCharacterChatId = characterId;
    _currentQuality = quality;
    _messagesContainer->SetActive(true);
    const std::string avatar = AvatarNameOf(characterId);
    _headerAvatar->SetQuality(quality);
    _headerAvatar->ShowPicture(avatar);
    _headerName->SetText(PrettyPrint::ToLocalized(fmt::format("CHARACTER_NAME_{}", characterId)));
    // Hiding the bubbles frees the whole pool and brings CountShownBubbles back to 0, so the first
    // entry's bubble goes to place 0, the second's to 1, and so on.
    for (const Handle<ChatMessageUiItem>& item : _messageChatsItems)
        item->ChangeActivity(false);
    _typing->Stop();

    for (const ChatHistoryItem& entry : _chats->GetChatData(characterId).ChatHistory) {
        // The side is tested before the photo, so an entry on the right gets a MyMsgText bubble
        // whether or not it is a photo.
        const ChatMessageType kind = entry.SpeakerPosition == ChatSpeakerPosition::Right ? ChatMessageType::MyMsgText
                                     : entry.IsPhoto ? ChatMessageType::ReceivedMsgPhoto
                                                     : ChatMessageType::ReceivedMsgText;
        std::optional<PhotoConfig> photo;
        std::string text;
        if (entry.IsPhoto) {
            photo = ReadPhoto(entry.Data);
            if (!photo)
                continue;
            // The row of the photo table with the same preview name replaces the copy kept in the
            // history, so later changes to the table show up in old chats. The kept copy is used
            // when no row is found.
            if (const PhotoConfig* current = FindPhotoByPreview(_tables->Photos, photo->PreviewSpriteName))
                photo = *current;
        } else {
            text = PrettyPrint::ToLocalized(entry.Data);
        }
        ChatMessageUiItem* bubble = GetMsgItemByType(kind);
        if (!bubble)
            continue;
        // The bubble has already been moved to its place by GetMsgItemByType, which is what makes
        // the search for the one above it meaningful.
        const ChatMessageUiItem* above = ShownBubbleAbove(*bubble);
        const bool avatar = entry.SpeakerPosition == ChatSpeakerPosition::Left;
        bubble->SetMessage(avatar, AvatarNameOf(characterId), quality, entry.ChatId, text, photo);
        // An avatar marks the start of a run of the character's bubbles: nothing above, the
        // player's bubble above, or one from an earlier chat. After a received bubble of chat 3,
        // another of chat 3 hides its avatar, while the first of chat 4 shows it. SetMessage has
        // loaded the picture before this for every bubble on the left.
        bubble->SetAvatarVisible(avatar && (!above || above->GetMessageType() == ChatMessageType::MyMsgText ||
                                            above->GetChatId() < entry.ChatId));
        // This has to happen before the next entry: a bubble still hidden counts as free and would
        // be handed out again.
        bubble->ChangeActivity(true);
    }
    RedrawStartChatButton();

    Node& pane = *_messagesContainer;
    const float width = pane.GetSize().X;
    pane.SetAnchoredPosition({width, pane.GetAnchoredPosition().Y});
    // Both directions share _slide, so the earlier tween is killed before a new one starts;
    // otherwise two of them would write the pane's x at once.
    _slide.Kill();
    // A pane 400 wide starts at x = 400, just outside its place, and reaches 0 after SlideSeconds.
    // The vertical position is read anew at each step and so is kept.
    _slide = Tweens::Float(this, width, 0, SlideSeconds, [&pane](float x) {
                 pane.SetAnchoredPosition({x, pane.GetAnchoredPosition().Y});
             }).OnComplete({this, &ChatWindow::OnCharDialogueTweenFinished});
    _messagesList->SetNormalizedPosition({0, 0});
    _messagesBottom->SetActive(true);
}

// The tutorial hears of the open chat only after the slide is over, and only until
// ChatTutorialFinished is set.
void ChatWindow::OnCharDialogueTweenFinished() {
    if (!_flags->Has(GameFlag::ChatTutorialFinished))
        AppEventProvider::TriggerEvent(AppEventType::Tutorial, GameEvents::ChatOpened);
}

// Slides the pane out and forgets the character. Nothing happens while a chat runs, so the back
// button can't leave it halfway.
void ChatWindow::CancelChat() {
    if (_flags->Has(GameFlag::ChatIsRunning))
        return;
    _messagesBottom->SetActive(false);
    Node& pane = *_messagesContainer;
    _slide.Kill();
    // It starts from the present x, so a slide-in stopped at 120 of 400 turns back from 120
    // without a jump.
    _slide = Tweens::Float(this, pane.GetAnchoredPosition().X, pane.GetSize().X, SlideSeconds, [&pane](float x) {
                 pane.SetAnchoredPosition({x, pane.GetAnchoredPosition().Y});
             }).OnComplete({this, [this] {
                                // The character is forgotten only when the slide ends. Opening
                                // another chat before that kills this tween first.
                                _messagesContainer->SetActive(false);
                                _currentCharacterChatId.reset();
                                _messagesList->SetNormalizedPosition({0, 0});
                            }});
}

// Shows one hint, for the first thing that stands in the way: no chats left, then the level, then
// the ticket. The button is hidden while a chat runs and otherwise can be pressed only when
// nothing stands in the way. This is the gate for StartNextChat, which tests no condition itself.
void ChatWindow::RedrawStartChatButton() {
    if (!_currentCharacterChatId)
        return;
    const int id = *_currentCharacterChatId;
    const bool running = _flags->Has(GameFlag::ChatIsRunning);
    const bool capped = _chats->IsChatsCapReached(id);
    const bool level = _chats->IsEnoughCharacterLevel(id);
    const bool ticket = _currencies->IsEnoughCurrency(GameParamType::Tickets, 1);
    std::string hint;
    if (running) {
        hint.clear();
    } else if (capped) {
        hint = PrettyPrint::ToLocalized("NO_CHARACTER_CHATS");
    } else if (!level) {
        std::string text = PrettyPrint::ToLocalized("CHAT_LEVEL_NOT_ENOUGH");
        // The hint names the number of the chat to come: with 2 chats completed, \"%1\" becomes
        // \"3\". A text without \"%1\" is shown unchanged.
        const std::string next = std::to_string(_chats->GetChatData(id).CompletedChatsCounter + 1);
        if (const std::size_t at = text.find("%1"); at != std::string::npos)
            text.replace(at, 2, next);
        hint = std::move(text);
    } else if (!ticket) {
        hint = PrettyPrint::ToLocalized("NOT_ENOUGH_TICKETS");
    } else {
        hint = PrettyPrint::ToLocalized("START_CHAT_TIP");
    }
    _hint->SetText(hint);
    _startChat->GetNode().SetActive(!running);
    _startChat->SetInteractable(!running && !capped && level && ticket);
}

// Starts the chosen character's next chat and takes one ticket for it. The list can't be scrolled
// by the player from here until OnChatEnded turns it on again.
void ChatWindow::StartChatDialogue() {
    if (!_currentCharacterChatId)
        return;
    // Set before the chat starts, since OnChatEnded does nothing without it and the chat may be
    // over by the time StartNextChat returns.
    _awaitingEnd = true;
    _chats->StartNextChat(*_currentCharacterChatId);
    _startChat->SetInteractable(false);
    _currencies->SpendCurrency(GameParamType::Tickets, 1, SpendCurrencyPlace::ChatWindow);
    _messagesList->SetEnabled(false);
    // Comes after the ticket is spent, so the hint and button already count it as gone.
    RedrawStartChatButton();
    // A chat without a single text ends inside StartNextChat, before anyone could listen for its end.
    if (_flags->Has(GameFlag::ChatIsRunning))
        _flags->OnFlagRemove.Add(this, &ChatWindow::OnFlagRemoved);
    else
        OnChatEnded();
}

void ChatWindow::OnFlagRemoved(GameFlag flag) {
    // Other flags are removed while a chat runs too; only ChatIsRunning means its end. The
    // listener then takes itself off, and the next chat adds it again.
    if (flag != GameFlag::ChatIsRunning)
        return;
    _flags->OnFlagRemove.Remove(this, &ChatWindow::OnFlagRemoved);
    OnChatEnded();
}

void ChatWindow::OnChatEnded() {
    // The exchange lets the ending run once for each start, whichever path led here.
    if (!std::exchange(_awaitingEnd, false))
        return;
    _typing->Stop();
    _chooseContainer->SetActive(false);
    _clickBlocker->SetActive(false);
    AppEventProvider::TriggerEvent(GameEvents::ChatFinished);
    // ChatIsRunning is no longer set at this point, so the button comes back and the contacts'
    // badges are worked out for the next chat.
    RedrawStartChatButton();
    RedrawContacts();
    _messagesList->SetEnabled(true);
}

void ChatWindow::ShowMessage(int speakerId, ChatSpeakerPosition position, const std::string& text, int chatId) {
    const ChatMessageType kind =
        position == ChatSpeakerPosition::Right ? ChatMessageType::MyMsgText : ChatMessageType::ReceivedMsgText;
    // The text arrives as a localization key and is looked up here, the same way StartChatWithId
    // treats the text entries of the history.
    ShowBubble(kind, speakerId, position, PrettyPrint::ToLocalized(text), std::nullopt, chatId);
}

void ChatWindow::ShowMessageWithPhoto(int speakerId, ChatSpeakerPosition position, const PhotoConfig& photo,
                                      int chatId) {
    const ChatMessageType kind =
        position == ChatSpeakerPosition::Right ? ChatMessageType::MyMsgText : ChatMessageType::ReceivedMsgPhoto;
    // The empty text makes SetMessage hide the bubble's label.
    ShowBubble(kind, speakerId, position, "", photo, chatId);
}

// The bubble stays hidden while the other side types; without a bubble the typing still ends with MessageSent.
void ChatWindow::ShowBubble(ChatMessageType kind, int speakerId, ChatSpeakerPosition position, const std::string& text,
                            const std::optional<PhotoConfig>& photo, int chatId) {
    ChatMessageUiItem* bubble = GetMsgItemByType(kind);
    // The bubble stays hidden until ShowCurrentMessage, so the pool still counts it as free. Only
    // one bubble may therefore be in the making: a second request of the same kind before that
    // would get the same one.
    _currentTypingMessage = bubble;
    const std::string avatar = AvatarNameOf(speakerId);
    const Quality quality = QualityOf(speakerId);
    bool avatarFlag = false;
    if (bubble) {
        const ChatMessageUiItem* above = ShownBubbleAbove(*bubble);
        // A run starts under the same three conditions as in StartChatWithId. The comparison of
        // chat ids relies on later chats having higher ids.
        const bool runStarts =
            !above || above->GetMessageType() == ChatMessageType::MyMsgText || above->GetChatId() < chatId;
        const bool left = position == ChatSpeakerPosition::Left;
        avatarFlag = left && (photo ? above && runStarts : runStarts);
        bubble->SetMessage(avatarFlag, avatar, quality, chatId, text, photo);
        bubble->SetAvatarVisible(photo ? !above || above->GetMessageType() == ChatMessageType::MyMsgText : runStarts);
    }
    _typing->ShowTypingMessage(position, {this, &ChatWindow::ShowCurrentMessage}, quality, avatarFlag, avatar);
    // Scrolls down for the typing bubble; ShowCurrentMessage scrolls again because the finished
    // bubble changes the height of the list.
    ScrollToBottom(ScrollSeconds);
}

// Called when the typing is over. The event comes last: a listener may ask for the next bubble
// within it, and clearing _currentTypingMessage afterwards would lose that bubble.
void ChatWindow::ShowCurrentMessage() {
    if (ChatMessageUiItem* bubble = _currentTypingMessage.Get())
        bubble->ChangeActivity(true);
    _currentTypingMessage = {};
    ScrollToBottom(ScrollSeconds);
    AppEventProvider::TriggerEvent(AppEventType::Chat, GameEvents::MessageSent);
}

// Shows both answers and keeps the click blocker up until one is picked or the chat ends. Unlike
// in ShowMessage, nothing is looked up by key here, so the texts must come ready to show.
void ChatWindow::ShowChooseContainer(const std::string& first, const std::string& second) {
    _chooseContainer->SetActive(true);
    _clickBlocker->SetActive(true);
    _answerOne->SetText(Dimmed(first));
    _answerTwo->SetText(Dimmed(second));
}

void ChatWindow::OnFirstAnswerSelected() {
    OnAnswerSelected(1);
}

void ChatWindow::OnSecondAnswerSelected() {
    OnAnswerSelected(2);
}

// The thread is set before the chat hears of the answer, so that its very next message already follows it.
void ChatWindow::OnAnswerSelected(int thread) {
    _chooseContainer->SetActive(false);
    _clickBlocker->SetActive(false);
    _dialogThread->SetValue(thread);
    AppEventProvider::TriggerEvent(AppEventType::Chat, GameEvents::AnswerChosen);
}

// Hands out a hidden bubble of the kind, moved to the place after the shown ones. The caller has
// to fill and show it; hiding it later gives it back. The result is null when none is free and
// there is no template to clone.
ChatMessageUiItem* ChatWindow::GetMsgItemByType(ChatMessageType kind) {
    const auto isFree = [kind](const Handle<ChatMessageUiItem>& item) {
        return item && item->GetMessageType() == kind && !item->IsShown();
    };
    // With 4 free bubbles 10 more are made, giving 14; with 5 free none are.
    if (std::ranges::count_if(_messageChatsItems, isFree) <= PoolReserve)
        ExpandMsgPoolWithType(kind, PoolGrowth);
    const auto free = std::ranges::find_if(_messageChatsItems, isFree);
    if (free == _messageChatsItems.end())
        return nullptr;
    ChatMessageUiItem& item = **free;
    // When 7 bubbles are shown in places 0 to 6, this one goes to place 7, below them all.
    item.GetNode().SetSiblingIndex(CountShownBubbles());
    return &item;
}

void ChatWindow::ExpandMsgPoolWithType(ChatMessageType kind, int count) {
    const auto found = std::ranges::find_if(
        _templates, [kind](const Handle<ChatMessageUiItem>& item) { return item && item->GetMessageType() == kind; });
    // Without a template the pool stays as it is. The callers cope with a missing bubble: the
    // history skips the entry, and a running chat still goes through the typing.
    if (found == _templates.end()) {
        LogError("ChatWindow has no template for messages of the kind {}", EnumName(kind));
        return;
    }
    for (int made = 0; made < count; ++made) {
        Node& node = (*found)->GetNode().CloneUnder(*_messagesContent);
        // A clone must be hidden before it joins the pool, or it would count as a shown bubble and
        // never as a free one.
        node.SetActive(false);
        AddToPool(*node.Get<ChatMessageUiItem>());
    }
}

void ChatWindow::AddToPool(ChatMessageUiItem& item) {
    item.Init();
    // Only photo bubbles open the viewer, so the other kinds get no listener. Each bubble passes
    // here once, when it is made, so reuse doesn't add a second one.
    if (item.GetMessageType() == ChatMessageType::ReceivedMsgPhoto)
        item.OnPhotoClick.Add(this, &ChatWindow::OpenPhoto);
    _messageChatsItems.emplace_back(&item);
}

int ChatWindow::CountShownBubbles() const {
    return static_cast<int>(std::ranges::count_if(
        _messageChatsItems, [](const Handle<ChatMessageUiItem>& item) { return item && item->IsShown(); }));
}

// The shown bubble whose place in the list is right above this one's.
ChatMessageUiItem* ChatWindow::ShownBubbleAbove(const ChatMessageUiItem& item) const {
    // Keeps the highest place that is still below the item's index. For an item at 3 with shown
    // bubbles at 0, 1 and 4 the answer is the one at 1. The item itself may be hidden, as it is in
    // ShowBubble, and is never its own answer. Null means it is the first.
    ChatMessageUiItem* above = nullptr;
    int aboveIndex = -1;
    const int index = item.GetNode().GetSiblingIndex();
    for (const Handle<ChatMessageUiItem>& other : _messageChatsItems) {
        if (!other || !other->IsShown())
            continue;
        const int at = other->GetNode().GetSiblingIndex();
        if (at < index && at > aboveIndex) {
            aboveIndex = at;
            above = other.Get();
        }
    }
    return above;
}

void ChatWindow::OpenPhoto(const PhotoConfig& photo) {
    _windows->OpenWindow<PhotoViewerWindow>({.Photo = photo});
}

void ChatWindow::ScrollToBottom(float seconds) {
    // A new bubble can arrive while the list still moves, so the earlier scroll is dropped and the
    // new one goes on from the present position to 0, the bottom.
    _scroll.Kill();
    ScrollView& list = *_messagesList;
    _scroll = Tweens::Float(this, list.GetNormalizedPosition().Y, 0, seconds,
                            [&list](float y) { list.SetNormalizedPosition({0, y}); });
}

std::string ChatWindow::AvatarNameOf(int characterId) const {
    return fmt::format("Character_{}", characterId);
}

// A speaker without a card gets Common, so a message can be shown for a character the player has
// no card of.
Quality ChatWindow::QualityOf(int characterId) const {
    const CharacterCard* card = _cards->GetById(characterId);
    return card ? card->GetConfig().Quality : Quality::Common;
}

} // namespace tillside
