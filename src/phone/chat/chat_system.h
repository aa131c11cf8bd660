#pragma once

#include "core/bus/event_receiver.h"
#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/container/inject.h"
#include "phone/chat/chat_data.h"
#include "screens/ports/chat_system.h"

#include <deque>
#include <functional>
#include <variant>

namespace tillside {

class BaseButton;
class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class IChatView;
class ICharacterCardFactory;
class IGallerySystem;
class ISaveSystem;
class InputSystem;
class Localization;
class Preferences;
class WindowsSystem;
struct LevelTables;
struct MainGameTables;
struct PhotoConfig;
struct ProjectSettings;
struct SaveKeys;

// What the running step of a chat waits for.
enum class ChatNextStepCondition { None = 0, PressedButton = 1, GoToNextStep = 2, Action = 3 };

// The scripted chats with the characters: each character's chats are played in the order of their numbers, one per
// ticket. A chat runs as a list of steps, each showing a message, a photo or a choice on the chat screen and waiting
// for the screen to say that it was shown or answered. While one runs nothing is saved, so quitting gives it back.
class ChatSystem final : public IChatSystem,
                         public IEventReceiver,
                         public IInitGameLogic,
                         public IInitSceneObjects,
                         public IInitNewLevelLogic,
                         public IResetGameLogic,
                         public ILoadSystem {
public:
    ChatSystem();
    ~ChatSystem() override;

    // Starts the character's next chat, whose first steps run inside this call. It tests no condition: the chat
    // screen does, and spends the ticket.
    void StartNextChat(int characterId);
    // The way in for steps that wait for a button; nothing while tutorials are off or a chat runs.
    void StartChat(int characterId, int chatId, int stepId);

    // The character's record, which is made when there is none.
    ChatData& GetChatData(int characterId);
    bool IsEnoughCharacterLevel(int characterId) override;
    bool IsChatsCapReached(int characterId) override;
    // The thread that the running chat is on, 1 or 2, which the chat screen sets when the player answers.
    GameParam& GetThread() const { return *_threadId; }

    // The events that move a running chat on.
    AppEventType GetReceiverType() const override { return AppEventType::Chat; }
    void OnGameEvent(GameEvents gameEvent, const EventArgs& args) override;

    void InitGameLogic() override;
    void InitSceneObjects() override;
    void InitNewLevelLogic() override;
    void ResetGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;

private:
    using Awaited = std::variant<std::monostate, GameEvents, const BaseButton*>;
    struct Step {
        ChatNextStepCondition Condition = ChatNextStepCondition::None;
        Awaited What = {};
    };

    // Building and running the steps.
    void StartChatSteps(int characterId, int chatId, int stepId);
    void SetChatAction(const ChatConfig& row);
    Step ShowMessageStep(const ChatConfig& row);
    Step ShowPhotoStep(const ChatConfig& row, int photoId);
    Step ChooseAnswerStep(const ChatConfig& row);
    Step UnblockControlStep();
    void StartStep(int stepIndex);
    const ChatConfig* GetConfig() const;
    void OnButtonPressed(BaseButton& button);
    void OnStepFinished();
    void FinishChat();
    void BlockForMessage();

    // Saves.
    void RewriteSaveStructure();
    void ParseSaveData();
    int GetThreadIdByTextToken(const std::string& token) const;
    const PhotoConfig* FindPhoto(int id) const;
    std::vector<const ChatConfig*> RowsOf(int characterId) const;
    int CurrentInt(const GameParam* param) const;
    std::int64_t Now() const;

    Inject<ProjectSettings> _settings{this};
    Inject<ISaveSystem> _saves{this};
    Inject<GameFlags> _flags{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<LevelTables> _tables{this};
    Inject<SaveKeys> _keys{this};
    Inject<InputSystem> _input{this};
    Inject<GameParamFactory> _params{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<IGallerySystem> _gallery{this};
    Inject<Localization> _texts{this};
    Inject<Preferences> _preferences{this};

    GameParam* _characterId = nullptr;
    GameParam* _chatId = nullptr;
    GameParam* _threadId = nullptr;
    GameParam* _stepIndex = nullptr;

    std::vector<std::function<Step()>> _steps;
    ChatNextStepCondition _nextStepCondition = ChatNextStepCondition::None;
    Awaited _nextStepConditionEvent;
    // The running row's first parameter.
    std::string _nextStepEventValue;
    // Whether finishing a button step saves at once; chats never ask for it.
    bool _nextStepSave = false;

    // Stable addresses: a screen may hold a record while another character's is made.
    std::deque<ChatData> _chatData;
    ChatSaveData _saveData;
    // The running chat's records, in _saveData.
    CharChatSaveData* _currentCharSaveData = nullptr;
    ChatCharItemData* _currentCharItemSaveData = nullptr;
};

} // namespace tillside
