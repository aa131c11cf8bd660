/*
 * Plays the phone's scripted chats from the rows of the balance table. StartNextChat and StartChat
 * turn a chat's rows into _steps; StartStep runs one and either goes straight on or waits until
 * OnGameEvent hears the awaited event, and FinishChat gives the controls back. Two records run
 * side by side: _saveData, which is stored, holds the chats played and their threads, while
 * _chatData holds the counter and the shown history and is rebuilt from the first at each load.
 */
#include "phone/chat/chat_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/lifecycle/saves.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/text/localization.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/ports/gallery_system.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "online/saves/save_system.h"
#include "online/time/main_time_system.h"
#include "phone/chat/chat_view.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"
#include "world/map/input/button_collider.h"
#include "world/map/input/input_system.h"

#include <algorithm>

namespace tillside {
namespace {

// The thread picks the column of a message row: the first reads StepActionParam1, any other
// StepActionParam2. ChatCharItemData starts with the same 1.
constexpr int FirstThread = 1;
constexpr int SecondThread = 2;
// As a step index it lies just before the first step, so adding 1 gives 0.
constexpr int NoId = -1;

// A photo's id as a step writes it: a number, of which the whole part counts.
int PhotoIdOf(const std::string& text) {
    // Text that can't be read as a number gives 0, which is then looked up like any other id.
    return ToInt(ParseNumber<double>(text).value_or(0));
}

} // namespace

ChatSystem::ChatSystem() = default;
ChatSystem::~ChatSystem() = default;

void ChatSystem::InitGameLogic() {
    const auto make = [this](GameParamType type, double value) {
        return &_params->CreateParam(GameParamOwnerType::ChatSystem, type, value, {.Redraw = true});
    };
    _characterId = make(GameParamType::CharacterId, NoId);
    _chatId = make(GameParamType::ChatId, NoId);
    _threadId = make(GameParamType::ChatThreadId, FirstThread);
    _stepIndex = make(GameParamType::ChatStepId, NoId);
}

// A chat that was running when the level was left is over.
void ChatSystem::InitSceneObjects() {
    _flags->Remove(GameFlag::ChatIsRunning);
}

void ChatSystem::InitNewLevelLogic() {
    _threadId->SetValue(FirstThread);
    _stepIndex->SetValue(1);
}

// Leaving the level in the middle of a chat skips FinishChat, so the listener that StartChat added
// is removed here.
void ChatSystem::ResetGameLogic() {
    BaseButton::AnyButtonClickedEvent().Remove(this, &ChatSystem::OnButtonPressed);
}

int ChatSystem::CurrentInt(const GameParam* param) const {
    return param->GetIntValue();
}

std::int64_t ChatSystem::Now() const {
    return MainTimeSystem::TimeNow().ToUnixSeconds();
}

// Adds an empty record when the character has none, so even a question may grow _chatData and
// invalidate references taken earlier.
ChatData& ChatSystem::GetChatData(int characterId) {
    const auto found = std::ranges::find(_chatData, characterId, &ChatData::CharacterId);
    return found != _chatData.end() ? *found : _chatData.emplace_back(ChatData{.CharacterId = characterId});
}

// The pointers lead into the balance table, not to copies. After the sort the last row belongs to
// the highest chat id, and the rows of one chat keep the table's order.
std::vector<const ChatConfig*> ChatSystem::RowsOf(int characterId) const {
    std::vector<const ChatConfig*> rows;
    for (const ChatConfig& row : _balance->MainGame().Chats) {
        if (row.CharacterId == characterId)
            rows.push_back(&row);
    }
    std::ranges::stable_sort(rows, {}, &ChatConfig::ChatId);
    return rows;
}

// Judges the next chat by its first row: with a counter of 2 and chats 1 to 4, that is the first
// row of chat 3, whose RequiredLevel the card must reach. False when no chat is left.
bool ChatSystem::IsEnoughCharacterLevel(int characterId) {
    const CharacterCard* card = _cards->GetById(characterId);
    const int counter = GetChatData(characterId).CompletedChatsCounter;
    if (!card)
        return false;
    for (const ChatConfig* row : RowsOf(characterId)) {
        if (row->ChatId > counter)
            return card->GetLevel() >= row->RequiredLevel;
    }
    return false;
}

bool ChatSystem::IsChatsCapReached(int characterId) {
    if (!_cards->GetById(characterId))
        return true;
    // Searches directly instead of calling GetChatData, so that asking adds no record.
    const auto found = std::ranges::find(_chatData, characterId, &ChatData::CharacterId);
    const std::vector<const ChatConfig*> rows = RowsOf(characterId);
    if (found == _chatData.end() || rows.empty())
        return false;
    // The sorted rows end with the highest chat id: if that is 4, the cap is reached once the
    // counter stands at 4.
    return found->CompletedChatsCounter >= rows.back()->ChatId;
}

void ChatSystem::StartNextChat(int characterId) {
    _flags->Set(GameFlag::ChatIsRunning);
    const int chatId = GetChatData(characterId).CompletedChatsCounter + 1;
    StartChatSteps(characterId, chatId, 1);
    // Looked up afresh, since a reference from before the steps ran could dangle if _chatData has
    // grown.
    const int counter = ++GetChatData(characterId).CompletedChatsCounter;
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::NewChatStarted, characterId, counter);
}

void ChatSystem::StartChat(int characterId, int chatId, int stepId) {
    // The flag keeps a second chat from replacing the steps and the current records of the one
    // that is running.
    if (!_settings->Tutorial || _flags->Has(GameFlag::ChatIsRunning))
        return;
    BaseButton::AnyButtonClickedEvent().Add(this, &ChatSystem::OnButtonPressed);
    // Saving stays off until FinishChat turns it on again.
    _saves->SetActive(false);
    _flags->Set(GameFlag::ChatIsRunning);
    _threadId->SetValue(FirstThread);
    StartChatSteps(characterId, chatId, stepId);
}

// Builds the steps from `stepId` on, in the table's order, and finds or creates the saved records.
// A chat that is played again finds its old item; a second one would raise the number of items,
// which ParseSaveData takes for the number of completed chats.
void ChatSystem::StartChatSteps(int characterId, int chatId, int stepId) {
    BaseButton::BlockAll();
    _characterId->SetValue(characterId);
    _chatId->SetValue(chatId, false);
    _threadId->SetValue(FirstThread);
    _steps.clear();
    for (const ChatConfig& row : _balance->MainGame().Chats) {
        if (row.CharacterId == characterId && row.ChatId == chatId && row.StepId >= stepId)
            SetChatAction(row);
    }

    auto record = std::ranges::find(_saveData.Data, characterId, &CharChatSaveData::CharacterId);
    if (record == _saveData.Data.end()) {
        // The time is set only when the record is created; later chats of the character leave it
        // as it is.
        _saveData.Data.push_back({.CharacterId = characterId, .LastMsgTime = Now()});
        record = std::prev(_saveData.Data.end());
    }
    // Both pointers lead into vectors, so they are taken after the push_back of their own vector,
    // which may move its elements.
    _currentCharSaveData = &*record;
    auto item = std::ranges::find(record->ChatsData, chatId, &ChatCharItemData::ChatId);
    if (item == record->ChatsData.end()) {
        record->ChatsData.push_back({.ChatId = chatId});
        item = std::prev(record->ChatsData.end());
    }
    _currentCharItemSaveData = &*item;
    StartStep(0);
}

// The steps hold references to the balance rows, so the table must stay in place while a chat
// runs. A row without an action is treated as a message, and a photo's id is parsed here, once,
// and not when its step runs.
void ChatSystem::SetChatAction(const ChatConfig& row) {
    switch (row.StepAction) {
    case ChatStepAction::None:
    case ChatStepAction::ShowMessage: _steps.emplace_back([this, &row] { return ShowMessageStep(row); }); break;
    case ChatStepAction::ChoseAnswer: _steps.emplace_back([this, &row] { return ChooseAnswerStep(row); }); break;
    case ChatStepAction::ShowPhoto:
        _steps.emplace_back([this, &row, id = PhotoIdOf(row.StepActionParam1)] { return ShowPhotoStep(row, id); });
        break;
    case ChatStepAction::UnblockControl: _steps.emplace_back([this] { return UnblockControlStep(); }); break;
    case ChatStepAction::BlockControl: break;
    }
}

void ChatSystem::BlockForMessage() {
    _input->BlockTouch();
    _input->BlockScroll();
    BaseButton::BlockAll();
    BaseButton::SetAllowedButton(nullptr);
}

ChatSystem::Step ChatSystem::ShowMessageStep(const ChatConfig& row) {
    BlockForMessage();
    const int thread = CurrentInt(_threadId);
    const std::string& token = thread == FirstThread ? row.StepActionParam1 : row.StepActionParam2;
    // Stored even when this thread has no text in the row, so the record always names the thread
    // of the last message step that ran.
    if (_currentCharItemSaveData)
        _currentCharItemSaveData->ChatThreadId = thread;
    // A row may speak on one thread only. On the other there is nothing to show and no MessageSent
    // to wait for, so the chat moves on at once.
    if (token.empty())
        return {ChatNextStepCondition::GoToNextStep};
    const int chatId = CurrentInt(_chatId);
    if (IChatView* view = _windows->GetWindow<IChatView>())
        view->ShowMessage(row.SpeakerId, row.Position, _texts->Get(token), chatId);
    // Keeps the token and not the translated text, so the history can be shown in whatever
    // language is set later.
    GetChatData(CurrentInt(_characterId)).ChatHistory.push_back({chatId, row.Position, false, token, Now()});
    return {ChatNextStepCondition::Action, GameEvents::MessageSent};
}

ChatSystem::Step ChatSystem::ChooseAnswerStep(const ChatConfig& row) {
    _input->BlockTouch();
    _input->BlockScroll();
    // Lifts the block that the message steps left behind, and the lines below then allow only the
    // two answer buttons.
    BaseButton::UnlockAll();
    IChatView* view = _windows->GetWindow<IChatView>();
    if (view) {
        BaseButton::SetMultipleAllowedButtons({view->ChooseOne(), view->ChooseTwo()});
        view->ShowChooseContainer(_texts->Get(row.StepActionParam1), _texts->Get(row.StepActionParam2));
    }
    return {ChatNextStepCondition::Action, GameEvents::AnswerChosen};
}

// A photo that the table lacks would leave the chat waiting for ever, with every button blocked.
ChatSystem::Step ChatSystem::ShowPhotoStep(const ChatConfig& row, int photoId) {
    BlockForMessage();
    const PhotoConfig* photo = FindPhoto(photoId);
    if (!photo) {
        LogError("photoConfig with id {0} not found", photoId);
        return {ChatNextStepCondition::GoToNextStep};
    }
    const int chatId = CurrentInt(_chatId);
    if (IChatView* view = _windows->GetWindow<IChatView>())
        view->ShowMessageWithPhoto(row.SpeakerId, row.Position, *photo, chatId);
    _gallery->UnlockGalleryItem(photo->ID);
    // The whole row goes in as JSON, in the same form that ParseSaveData gives to a photo after a
    // load.
    GetChatData(CurrentInt(_characterId)).ChatHistory.push_back({chatId, row.Position, true, ToJson(*photo), Now()});
    return {ChatNextStepCondition::Action, GameEvents::MessageSent};
}

ChatSystem::Step ChatSystem::UnblockControlStep() {
    BaseButton::UnlockAll();
    _input->UnblockTouch();
    return {ChatNextStepCondition::GoToNextStep};
}

// The result points into the table; null when no row has the id.
const PhotoConfig* ChatSystem::FindPhoto(int id) const {
    const auto found = std::ranges::find(_tables->Photos, id, &PhotoConfig::ID);
    return found == _tables->Photos.end() ? nullptr : &*found;
}

// With three steps, a message, an unblocking and a message: step 0 waits, MessageSent starts step
// 1, which goes straight on to step 2, and the next MessageSent asks for step 3. That equals the
// size, so the chat finishes.
void ChatSystem::StartStep(int stepIndex) {
    if (stepIndex >= std::ssize(_steps)) {
        FinishChat();
        return;
    }
    // Must be set before the step runs and before GetConfig, which finds the row through this
    // index.
    _stepIndex->SetValue(stepIndex, false);
    // The step may start another chat's steps from within, so it runs from a copy.
    const std::function<Step()> step = _steps[static_cast<std::size_t>(stepIndex)];
    const Step next = step();
    _nextStepCondition = next.Condition;
    _nextStepConditionEvent = next.What;
    const ChatConfig* row = GetConfig();
    // A gap in the table is logged and stepped over, so it doesn't leave the player in a chat that
    // can't end.
    if (!row) {
        LogError("Chat {} of character {} has no step {}", CurrentInt(_chatId), CurrentInt(_characterId),
                 stepIndex + 1);
        StartStep(stepIndex + 1);
        return;
    }
    _nextStepEventValue = row->StepActionParam1;
    LogInfo("start chat:{0}. Step:{1}. Action:{2}", row->ChatId, row->StepId, EnumName(row->StepAction));
    // The index is read back and not taken from `stepIndex`, since the step that ran may have
    // moved it.
    if (_nextStepCondition == ChatNextStepCondition::GoToNextStep)
        StartStep(CurrentInt(_stepIndex) + 1);
}

// Finds the row of the current step. Indexes count from 0 and step ids from 1, so index 4 looks
// for StepId 5. Null when the table has no such row.
const ChatConfig* ChatSystem::GetConfig() const {
    const int character = CurrentInt(_characterId);
    const int chat = CurrentInt(_chatId);
    const int stepId = CurrentInt(_stepIndex) + 1;
    for (const ChatConfig& row : _balance->MainGame().Chats) {
        if (row.CharacterId == character && row.ChatId == chat && row.StepId == stepId)
            return &row;
    }
    return nullptr;
}

// Hears the game's events and moves on only for the awaited one. The awaited thing is a variant:
// when it holds no game event, get_if gives null and the event is ignored.
void ChatSystem::OnGameEvent(GameEvents gameEvent, const EventArgs& /*args*/) {
    const GameEvents* awaited = std::get_if<GameEvents>(&_nextStepConditionEvent);
    if (awaited && *awaited == gameEvent)
        StartStep(CurrentInt(_stepIndex) + 1);
}

void ChatSystem::OnButtonPressed(BaseButton& button) {
    const auto* awaited = std::get_if<const BaseButton*>(&_nextStepConditionEvent);
    if (awaited && *awaited == &button && _nextStepCondition == ChatNextStepCondition::PressedButton)
        OnStepFinished();
}

void ChatSystem::OnStepFinished() {
    if (_nextStepSave)
        _saves->Save(false);
    ButtonCollider::SetAllowedView(nullptr);
    BaseButton::SetAllowedButton(nullptr);
    StartStep(CurrentInt(_stepIndex) + 1);
}

// The chat's records are forgotten before the flag goes, since its removal may start the next chat.
void ChatSystem::FinishChat() {
    // The window may be missing or already closed by the player, and the rest of the clean-up has
    // to run all the same.
    if (BaseWindow* window = _windows->GetBaseWindow<IChatView>(); window && window->IsOpened())
        window->Close();
    _chatId->SetValue(NoId);
    _threadId->SetValue(FirstThread);
    _stepIndex->SetValue(NoId);
    // Nothing may be awaited any more: the index is now -1 and _steps is still filled, so a late
    // MessageSent would otherwise run step 0 of the finished chat again.
    _nextStepCondition = ChatNextStepCondition::None;
    _nextStepConditionEvent = {};
    _nextStepEventValue.clear();
    _input->UnblockInput();
    // Also for a chat that lacks its last row, which would leave every button blocked.
    BaseButton::UnlockAll();
    // A running tutorial keeps saving off, and the end of a chat must not turn it on in the middle
    // of one.
    if (!_flags->Has(GameFlag::TutorialRunning))
        _saves->SetActive(true);
    BaseButton::AnyButtonClickedEvent().Remove(this, &ChatSystem::OnButtonPressed);
    // Left set, these would point at records that a later growth of the vectors may have moved.
    _currentCharSaveData = nullptr;
    _currentCharItemSaveData = nullptr;
    _flags->Remove(GameFlag::ChatIsRunning);
}

// Writes only the chats and their threads; the history in _chatData is left out, since
// ParseSaveData can derive it.
SaveData ChatSystem::GetData() {
    return Saves::Write(_keys->Chats, _saveData);
}

// The older record is migrated only while the newer one is missing: the cloud can bring it back after its deletion.
bool ChatSystem::Load(bool /*clearData*/) {
    const bool hasNew = !Saves::GetSaveDataByKey(_keys->Chats).empty();
    if (_preferences->HasKey(_keys->OldChats) && !hasNew) {
        RewriteSaveStructure();
    } else {
        // Both records exist, so the newer one wins and the older one is dropped.
        if (_preferences->HasKey(_keys->OldChats))
            _preferences->DeleteKey(_keys->OldChats);
        _saveData = Saves::Read<ChatSaveData>(_keys->Chats).value_or(ChatSaveData());
    }
    // Runs after either way of loading, since both fill only _saveData and the rest of the class
    // reads _chatData.
    ParseSaveData();
    return true;
}

// Turns the older record, which stored a counter and the shown history, into chats with threads.
// It only fills _saveData; Load then rebuilds the history from that.
void ChatSystem::RewriteSaveStructure() {
    std::optional<std::vector<ChatData>> old;
    try {
        old = Saves::Read<std::vector<ChatData>>(_keys->OldChats);
    } catch (const Error& error) {
        LogWarning("The older chats can't be read: {}", error.what());
    }
    // The older key is left in place when it can't be read.
    if (!old)
        return;
    _saveData.Data.clear();
    for (const ChatData& chat : *old) {
        if (chat.CharacterId <= 0)
            continue;
        // The old form had a date for each item and the new one has a single time, so the last
        // item's date is taken, or the present when nothing was shown.
        CharChatSaveData& record = _saveData.Data.emplace_back(
            CharChatSaveData{.CharacterId = chat.CharacterId,
                             .LastMsgTime = chat.ChatHistory.empty() ? Now() : chat.ChatHistory.back().UnixEpochDate});
        // The old form kept no list of chats, only their number, and ids run from 1: a counter of
        // 3 gives the chats 1, 2 and 3.
        for (int chatId = 1; chatId <= chat.CompletedChatsCounter; ++chatId) {
            ChatCharItemData& item = record.ChatsData.emplace_back(ChatCharItemData{.ChatId = chatId});
            for (const ChatHistoryItem& shown : chat.ChatHistory) {
                // Each text shown in the chat overwrites the thread, so the last one decides, as
                // it does in ShowMessageStep. Photos are passed over, since their data is JSON and
                // no token.
                if (shown.ChatId == chatId && !shown.IsPhoto)
                    item.ChatThreadId = GetThreadIdByTextToken(shown.Data);
            }
        }
    }
    _preferences->DeleteKey(_keys->OldChats);
}

// Finds the column in which the token stands, searching the chats of all characters; the first row
// that has it decides. A token that the table no longer holds counts as the first thread.
int ChatSystem::GetThreadIdByTextToken(const std::string& token) const {
    if (token.empty())
        return FirstThread;
    for (const ChatConfig& row : _balance->MainGame().Chats) {
        if (row.StepActionParam1 == token)
            return FirstThread;
        if (row.StepActionParam2 == token)
            return SecondThread;
    }
    return FirstThread;
}

// The history is not stored: it is what the played chats' rows show on the threads that they ended on.
void ChatSystem::ParseSaveData() {
    _chatData.clear();
    for (const CharChatSaveData& record : _saveData.Data) {
        // The counter is the number of saved items: with three played chats it is 3, and
        // StartNextChat goes on with chat 4.
        ChatData chat{.CharacterId = record.CharacterId,
                      .CompletedChatsCounter = static_cast<int>(record.ChatsData.size())};
        for (const ChatCharItemData& played : record.ChatsData) {
            for (const ChatConfig& row : _balance->MainGame().Chats) {
                if (row.CharacterId != record.CharacterId || row.ChatId != played.ChatId)
                    continue;
                // A template for the rows below, which fill in the data. Times of single messages
                // aren't stored, so every item gets the record's one time.
                const ChatHistoryItem item{played.ChatId, row.Position, false, {}, record.LastMsgTime};
                if (row.StepAction == ChatStepAction::ShowMessage) {
                    const std::string& first = row.StepActionParam1;
                    const std::string& second = row.StepActionParam2;
                    // Only a row with both texts depends on the saved thread: with "a" and "b",
                    // thread 2 gives "b" and any other "a".
                    const bool both = !first.empty() && !second.empty();
                    const std::string& token = both ? (played.ChatThreadId == SecondThread ? second : first)
                                                    : (first.empty() ? second : first);
                    if (!token.empty()) {
                        chat.ChatHistory.push_back(item);
                        chat.ChatHistory.back().Data = token;
                    }
                } else if (row.StepAction == ChatStepAction::ShowPhoto) {
                    // A photo that has left the table is passed over, and the rest of the history
                    // is still built.
                    if (const PhotoConfig* photo = FindPhoto(PhotoIdOf(row.StepActionParam1))) {
                        chat.ChatHistory.push_back(item);
                        chat.ChatHistory.back().IsPhoto = true;
                        chat.ChatHistory.back().Data = ToJson(*photo);
                        // Unlocks the photo again at every load, so the gallery agrees with the
                        // chats that were played.
                        _gallery->UnlockGalleryItem(photo->ID);
                    }
                }
            }
        }
        _chatData.push_back(std::move(chat));
    }
}

} // namespace tillside
