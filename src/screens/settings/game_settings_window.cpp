/*
 * Runs the settings window: switches, links, language, cloud save, nickname and a hidden way to
 * the cheats. Init sets the callbacks, and Open reads the switches, player id and nickname afresh,
 * as they may have changed since the last time. A switch changes the settings first and then
 * redraws from them, so the buttons hold no state of their own. The nickname has two modes, and
 * SetEditing is the one place that moves between them.
 */
#include "screens/settings/game_settings_window.h"

#include "core/media/sound_system.h"
#include "core/settings/game_settings.h"
#include "core/settings/project_settings.h"
#include "core/text/localization.h"
#include "core/text/pretty_print.h"
#include "engine/platform/shell.h"
#include "engine/platform/version.h"
#include "engine/storage/preferences.h"
#include "online/platform/auth_system.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"
#include "screens/settings/language_window.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class CheatsWindow;

REGISTER_COMPONENT(GameSettingsWindow);

namespace {

constexpr std::string_view AppRatedKey = "IsAppRated";
constexpr int TapsForCheats = 3;

// Sets both the word and the colours, so the two can't disagree.
void DrawSwitch(BaseButton& button, bool on) {
    button.SetText(Dimmed(PrettyPrint::ToLocalized(on ? "ON" : "OFF")));
    button.SetColors(on);
}

} // namespace

GameSettingsWindow::GameSettingsWindow() = default;

void GameSettingsWindow::Init() {
    InitSwitches();
    InitLinks();
    _languageButton->SetCallback({this, &GameSettingsWindow::OnPressedLanguageButton});
    _saveButton->SetCallback({this, &GameSettingsWindow::SaveGame});
    _cheatsButton->SetCallback({this, &GameSettingsWindow::OnPressedCheats});
    _changeNicknameButton->SetCallback({this, &GameSettingsWindow::OnPressedNickname});
    // Submitting from the field does the same as pressing OK. The text passed along is ignored,
    // because ChangeNickname reads the field itself.
    _nickname->OnSubmit.Add({this, [this](const std::string&) { ChangeNickname(); }});
    _versionText->SetText("v." + std::string(ApplicationVersion()));
    BaseWindow::Init();
}

void GameSettingsWindow::UpdateLocalization() {
    _languageButton->SetText(Dimmed(NameOfLanguage(_localization->GetLanguage())));
    DrawSwitches();
    // Called with the mode unchanged, to translate the button's label without ending an edit that
    // is going on.
    SetEditing(_editing);
    DrawPlayerId();
    BaseWindow::UpdateLocalization();
}

// The id that support asks for; a game that never reached the server has none to give.
void GameSettingsWindow::DrawPlayerId() {
    const std::string& id = _serverSystem->ServerNumericId();
    _uidText->SetText(id.empty() ? PrettyPrint::ToLocalized("PLAYING_OFFLINE") : "UID: " + id);
}

void GameSettingsWindow::Open(const WindowParams& params) {
    BaseWindow::Open(params);
    DrawSwitches();
    DrawPlayerId();
    _nickname->SetText(_authSystem->GetUserId());
}

void GameSettingsWindow::Close() {
    // Closing ends an edit without sending it; the next Open puts the stored name back in the
    // field.
    SetEditing(false);
    BaseWindow::Close();
}

void GameSettingsWindow::InitSwitches() {
    _musicButton->SetCallback({this, &GameSettingsWindow::OnPressedMusicButton});
    _soundButton->SetCallback({this, &GameSettingsWindow::OnPressedSoundButton});
    _notificationsButton->SetCallback({this, &GameSettingsWindow::OnPressedNotifications});
    if (_vibrationButton)
        _vibrationButton->SetCallback({this, &GameSettingsWindow::OnPressedVibration});
}

void GameSettingsWindow::DrawSwitches() {
    // The settings store what is switched off, while the buttons show what is on, hence the
    // negation: a mute flag of false is drawn as ON.
    DrawSwitch(*_musicButton, !_gameSettings->IsMuteMusic);
    DrawSwitch(*_soundButton, !_gameSettings->IsMuteSound);
    DrawSwitch(*_notificationsButton, !_gameSettings->IsDisablePushNotifications);
    // This button is optional and gets colours but no word.
    if (_vibrationButton)
        _vibrationButton->SetColors(!_gameSettings->IsDisableVibration);
}

void GameSettingsWindow::OnPressedMusicButton() {
    _gameSettings->SetMuteMusic(!_gameSettings->IsMuteMusic);
    // Tested after the change, so the music is started when it has just been unmuted and not when
    // it has been silenced.
    if (!_gameSettings->IsMuteMusic)
        _soundSystem->PlayMusic(GameSoundType::Music);
    DrawSwitches();
}

void GameSettingsWindow::OnPressedSoundButton() {
    _gameSettings->SetMuteSound(!_gameSettings->IsMuteSound);
    DrawSwitches();
}

void GameSettingsWindow::OnPressedNotifications() {
    _gameSettings->SetDisablePushNotification(!_gameSettings->IsDisablePushNotifications);
    DrawSwitches();
}

void GameSettingsWindow::OnPressedVibration() {
    _gameSettings->IsDisableVibration = !_gameSettings->IsDisableVibration;
    DrawSwitches();
}

void GameSettingsWindow::InitLinks() {
    Link(*_termsButton, _settings->TermsLink);
    Link(*_privacyButton, _settings->PrivacyLink);
    Link(*_discordButton, _settings->DiscordLink);
    _rateUsButton->SetCallback({this, &GameSettingsWindow::OnPressedRateUs});
    _rateUsButton->SetActive(!_settings->GooglePlayLink.empty());
    _writeUsButton->SetActive(!_settings->FeedbackEmail.empty());
}

// A link without an address hides its button. The address is copied into the callback, which
// therefore doesn't depend on the caller's string.
void GameSettingsWindow::Link(BaseButton& button, const std::string& address) {
    button.SetCallback({this, [this, address] { _shell->OpenLink(address); }});
    button.SetActive(!address.empty());
}

void GameSettingsWindow::OnPressedRateUs() {
    _shell->OpenLink(_settings->GooglePlayLink);
    _preferences->SetString(AppRatedKey, "");
}

void GameSettingsWindow::OnPressedLanguageButton() {
    _windows->OpenWindow<LanguageWindow>();
}

void GameSettingsWindow::SaveGame() {
    _saveSystem->SaveToCloud();
}

void GameSettingsWindow::OnPressedCheats() {
    // The order of the tests matters: with cheats disabled the presses aren't even counted.
    // Otherwise the first two return here, and the third sets the count back to 0 and opens the
    // window.
    if (!_settings->Cheats || ++_tapsCheats < TapsForCheats)
        return;
    _tapsCheats = 0;
    _windows->OpenWindow<CheatsWindow>();
}

// One button begins the edit and confirms it, and its label follows the mode.
void GameSettingsWindow::OnPressedNickname() {
    if (_editing)
        ChangeNickname();
    else
        EditNickname();
}

// The text is handed over before editing ends. The reply isn't awaited, so the field is released
// at once and a refusal shows up later.
void GameSettingsWindow::ChangeNickname() {
    SendNickname(_nickname->GetText());
    SetEditing(false);
}

// Takes its own copy of the name, as it outlives the call that started it. On success the field
// already shows the new name; on refusal the stored one is put back and a message tells the
// player.
Task<> GameSettingsWindow::SendNickname(std::string nickname) {
    if (co_await _serverSystem->ChangeNickname(std::move(nickname)))
        co_return;
    _nickname->SetText(_authSystem->GetUserId());
    _messages->SpawnMessage(PrettyPrint::ToLocalized("NICKNAME_REFUSED"));
}

void GameSettingsWindow::SetEditing(bool editing) {
    _editing = editing;
    // The nickname group takes hits only during an edit, so outside it the field is reached
    // through the button.
    _nicknameGroup->SetBlocksHits(editing);
    if (editing)
        _nickname->Focus();
    else
        _nickname->Unfocus();
    _changeNicknameButton->SetText(Dimmed(PrettyPrint::ToLocalized(editing ? "OK" : "CHANGE_NICKNAME")));
}

} // namespace tillside
