/*
 * Keeps the version last run as a save record and compares it with the running one. Load must come
 * before CheckAppUpdated, which overwrites the loaded version; GetData then stores the new one.
 */
#include "core/lifecycle/version_control_system.h"

#include "core/lifecycle/saves.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/version.h"

namespace tillside {

namespace {

constexpr std::string_view SaveKey = "LAST_RECORDED_VER";

struct RecordedVerSaveData {
    std::string LastRecordedVer;

    RECORD(LastRecordedVer)
};

} // namespace

void VersionControlSystem::CheckAppUpdated() {
    // The old version comes out as the running one goes in, so a second call finds them equal.
    const std::string previous = std::exchange(_lastRecordedVersion, ApplicationVersion());
    if (!previous.empty() && previous != _lastRecordedVersion)
        OnAppUpdated();
}

bool VersionControlSystem::Load(bool clearData) {
    try {
        if (const auto saved = Saves::Read<RecordedVerSaveData>(SaveKey); saved && !clearData)
            _lastRecordedVersion = saved->LastRecordedVer;
    } catch (const Error& failure) {
        // No progress hangs on this record, so it is not worth stopping the game for.
        LogWarning("The recorded version is unreadable: {}", failure.what());
    }
    // True even after a failed read, since false would keep later systems from loading.
    return true;
}

SaveData VersionControlSystem::GetData() {
    return Saves::Write(SaveKey, RecordedVerSaveData{_lastRecordedVersion});
}

} // namespace tillside
