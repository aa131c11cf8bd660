#pragma once

#include "core/state/game_param.h"
#include "core/state/game_progress.h"
#include "core/vocabulary/game_flag.h"

namespace tillside {

// The player's settings, as they are stored.
struct GameSettingsData {
    bool IsMuteMusic = false;
    bool IsMuteSound = false;
    bool IsDisablePushNotifications = false;
    bool IsVibrationEnabled = false;
    bool IsCloudSynActive = false;

    RECORD(IsMuteMusic, IsMuteSound, IsDisablePushNotifications, IsVibrationEnabled, IsCloudSynActive)
};

// The state that outlasts a level. Members are spelled as they are stored.
struct Snapshot {
    int _saveVersion = 0;
    std::vector<GameFlag> _globalFlags;
    std::vector<GameParamsData> _globalParams;
    std::vector<GameProgressData> _globalProgresses;

    RECORD(_saveVersion, _globalFlags, _globalParams, _globalProgresses)
};

using EventSnapshot = Snapshot;

// The main game's stored form also has room for the settings, which stays blank.
struct MainSnapshot : Snapshot {
    GameSettingsData _gameSettingsData = {};

    RECORD(_saveVersion, _gameSettingsData, _globalFlags, _globalParams, _globalProgresses)
};

} // namespace tillside
