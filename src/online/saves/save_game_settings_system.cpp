/*
 * Copies the player's settings between the GameSettings object and one JSON record in the
 * preferences. They are read once, when the project systems are initialised, and written again
 * whenever the save system raises OnSave. A record that can't be read is set aside and reported,
 * and the game goes on with the values that GameSettings already holds.
 */
#include "online/saves/save_game_settings_system.h"

#include "core/lifecycle/exception_reports.h"
#include "core/settings/game_settings.h"
#include "engine/base/error.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "online/saves/backups.h"
#include "online/saves/save_system.h"
#include "online/saves/snapshots.h"

namespace tillside {

SaveGameSettingsSystem::SaveGameSettingsSystem() = default;

// After a failed load the key is free, so the next save writes a new, readable record under it.
void SaveGameSettingsSystem::InitProjectSystem() {
    _saves->OnSave.Add(this, &SaveGameSettingsSystem::Save);
    try {
        Load();
    } catch (const Error& error) {
        // The cloud has no copy to replace the record, which would stop every start.
        SetRecordAside(*_preferences, Key);
        ExceptionReports::SendExceptionToServer(
            ExceptionType::SaveLoadException,
            fmt::format("SaveGameSettingsSystem || Load Failed with exception: {0}", error.what()));
    }
}

void SaveGameSettingsSystem::Load() {
    const std::string json = _preferences->GetString(Key);
    // With no stored text, the settings keep their present values.
    if (json.empty())
        return;

    // Parsing into a local first means that a damaged record throws before any setting has
    // changed.
    const auto data = FromJson<GameSettingsData>(json);
    _gameSettings->IsMuteMusic = data.IsMuteMusic;
    _gameSettings->IsMuteSound = data.IsMuteSound;
    _gameSettings->IsDisablePushNotifications = data.IsDisablePushNotifications;
    // The stored member is spelled IsCloudSynActive; Load and Save both have to map it to
    // IsCloudSaveSyncActivated.
    _gameSettings->IsCloudSaveSyncActivated = data.IsCloudSynActive;
}

// The save that calls this flushes.
void SaveGameSettingsSystem::Save() {
    _preferences->SetString(
        Key, ToJson(GameSettingsData{.IsMuteMusic = _gameSettings->IsMuteMusic,
                                     .IsMuteSound = _gameSettings->IsMuteSound,
                                     .IsDisablePushNotifications = _gameSettings->IsDisablePushNotifications,
                                     .IsCloudSynActive = _gameSettings->IsCloudSaveSyncActivated}));
}

} // namespace tillside
