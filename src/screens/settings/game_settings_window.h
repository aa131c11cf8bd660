/*
 * Declares the settings window as one object: its services come through Inject members and its
 * widgets through Ref members, all bound to the window itself. The private handlers cover the
 * switches, the links and the nickname. SendNickname is a task and takes its text by value, so
 * that it owns the name for as long as it runs.
 */
#pragma once

#include "engine/base/task.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text_input.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

// Names alone are enough for the Inject members below; a source file that calls through one of
// them needs its full header.
class GameSettings;
class IAuthSystem;
class ISaveSystem;
class IShell;
class Localization;
class Preferences;
class ServerSystem;
class SoundSystem;
class TextMessageFactory;
class WindowsSystem;
struct ProjectSettings;

// The player's switches, language and nickname, and the ways to reach us. A button that leads nowhere is hidden.
class GameSettingsWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    GameSettingsWindow();

    void Init() override;
    void UpdateLocalization() override;
    void Open(const WindowParams& params) override;
    void Close() override;

private:
    void InitSwitches();
    void DrawSwitches();
    void DrawPlayerId();
    void OnPressedMusicButton();
    void OnPressedSoundButton();
    void OnPressedNotifications();
    void OnPressedVibration();

    void InitLinks();
    void Link(BaseButton& button, const std::string& address);
    void OnPressedRateUs();
    void OnPressedLanguageButton();
    void SaveGame();
    void OnPressedCheats();

    void OnPressedNickname();
    // A form of SetEditing without arguments, which can be bound where a plain member function is
    // wanted.
    void EditNickname() { SetEditing(true); }
    void ChangeNickname();
    // A name that the server refuses is taken back, with a word to the player.
    Task<> SendNickname(std::string nickname);
    void SetEditing(bool editing);

    Inject<ProjectSettings> _settings{this};
    Inject<GameSettings> _gameSettings{this};
    Inject<WindowsSystem> _windows{this};
    Inject<Localization> _localization{this};
    Inject<ServerSystem> _serverSystem{this};
    Inject<IAuthSystem> _authSystem{this};
    Inject<ISaveSystem> _saveSystem{this};
    Inject<SoundSystem> _soundSystem{this};
    Inject<Preferences> _preferences{this};
    Inject<IShell> _shell{this};
    Inject<TextMessageFactory> _messages{this};

    // The strings name nodes of the window's layout, so a node renamed there must be renamed here
    // too.
    Ref<BaseButton> _musicButton{this, "Music"};
    Ref<BaseButton> _soundButton{this, "Sound"};
    Ref<BaseButton> _notificationsButton{this, "Notifications"};
    // A layout may do without this node, so test the reference before using it.
    OptionalRef<BaseButton> _vibrationButton{this, "Vibration"};
    Ref<BaseButton> _languageButton{this, "Language"};
    Ref<BaseButton> _saveButton{this, "Save"};

    Ref<TextInput> _nickname{this, "Nickname"};
    // Has the same node name as the text input above, so that one node must carry both components.
    Ref<CanvasGroup> _nicknameGroup{this, "Nickname"};
    Ref<BaseButton> _changeNicknameButton{this, "Rename"};

    Ref<BaseButton> _writeUsButton{this, "WriteUs"};
    Ref<BaseButton> _rateUsButton{this, "Rate"};
    Ref<BaseButton> _discordButton{this, "Community"};
    Ref<BaseButton> _termsButton{this, "Terms"};
    Ref<BaseButton> _privacyButton{this, "Privacy"};

    Ref<Text> _versionText{this, "Version"};
    Ref<Text> _uidText{this, "Uid"};
    Ref<BaseButton> _cheatsButton{this, "Cheats"};

    bool _editing = false;
    int _tapsCheats = 0;
};

} // namespace tillside
