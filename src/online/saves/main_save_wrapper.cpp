/*
 * Writes the main game's records one by one into the device's preferences and exchanges them with
 * the cloud as one packed save. A download is first stored under the same keys that local saves
 * use, then adopted in memory, so both routes leave the device in the same shape. Any reported
 * exception blocks both directions, which keeps a partial state from replacing a whole save. The
 * creation and modify dates and the account id lie beside the records under keys of their own.
 */
#include "online/saves/main_save_wrapper.h"

#include "core/lifecycle/exception_reports.h"
#include "core/lifecycle/saves.h"
#include "core/settings/project_settings.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "online/saves/backups.h"
#include "online/server/halt.h"
#include "online/server/server_system.h"
#include "online/time/main_time_system.h"

namespace tillside {
namespace {

constexpr double ServerSaveInterval = 60;
constexpr std::string_view CreateDateKey = "MAIN_CREATION_DATE";
constexpr std::string_view LastModifyDateKey = "MAIN_LAST_MODIFY_DATE";

} // namespace

MainSaveWrapper::MainSaveWrapper() : SaveWrapper({.Seconds = ServerSaveInterval, .Global = true}) {}

Task<> MainSaveWrapper::LoadCloudSave() {
    if (!MaySave() || !IsSaveActive())
        co_return;
    const std::optional<PackedSaveData> save = co_await DownloadSave();
    // No save covers a server that is switched off, an empty list of saves and an entry without
    // data; the device's records then stay as they are.
    if (!save || ExceptionReports::HasReported())
        co_return;

    _preferences->SetString(LastModifyDateKey, ToUnixText(MainTimeSystem::TimeNow()));
    // A default date means that the downloaded save had no readable creation date, so the stored
    // one is kept.
    if (save->CreateDate != DateTime())
        _preferences->SetString(CreateDateKey, ToUnixText(save->CreateDate));
    for (const auto& [key, json] : save->SystemsData)
        _preferences->SetString(key, json);
    // The records reach the device before Adopt takes the save into memory.
    FlushStore();
    Adopt(*save);
}

void MainSaveWrapper::LoadData() {
    ApplySnapshot();
}

// The device's record comes first; the base class is asked only for a key that isn't stored.
std::string MainSaveWrapper::GetSaveDataByKey(std::string_view key) const {
    return _preferences->HasKey(key) ? _preferences->GetString(key) : SaveWrapper::GetSaveDataByKey(key);
}

SaveData MainSaveWrapper::GetData() const {
    return Saves::Write(Key, MainSnapshot{_snapshot});
}

bool MainSaveWrapper::WriteLocalSave() {
    // Gathering comes before the check, so that an exception reported while a system writes its
    // record also stops this save. Nothing has been stored by then.
    std::vector<SaveData> records = GatherRecords();
    // The records only make sense together, so with one of them missing the last whole save stays.
    if (ExceptionReports::HasReported())
        return false;

    StampDates();
    for (const SaveData& record : records) {
        if (!record.Key.empty() && !record.JsonData.empty())
            _preferences->SetString(record.Key, record.JsonData);
    }
    _gathered = std::move(records);
    return true;
}

// Without a snapshot this is a first start, and only the creation date is set. A snapshot that
// can't be read takes the whole save aside with it.
void MainSaveWrapper::ReadLocalSnapshot() {
    _packedData.CreateDate = ReadDate(CreateDateKey).value_or(MainTimeSystem::TimeNow());
    if (!_preferences->HasKey(Key))
        return;

    if (const std::optional<MainSnapshot> snapshot = Saves::Read<MainSnapshot>(Key)) {
        _snapshot = *snapshot;
        LoadData();
    } else {
        LogWarning("SnapShot DeleteSaveCall");
        SetSaveAside(*_preferences);
    }
}

// DeleteAll clears more than the save's own keys, so it runs only where a main snapshot is stored.
void MainSaveWrapper::DeleteLocalSave() {
    if (!_preferences->HasKey(Key))
        return;
    _preferences->DeleteAll();
    FlushStore();
}

// Both dates have to parse, otherwise the device counts as having no save. The result is a copy of
// the packed data, with the play time taken at the moment of the call.
std::optional<PackedSaveData> MainSaveWrapper::GetLocalSave() {
    const std::optional<DateTime> created = ReadDate(CreateDateKey);
    const std::optional<DateTime> modified = ReadDate(LastModifyDateKey);
    if (!created || !modified)
        return std::nullopt;

    _packedData.CreateDate = *created;
    _packedData.ModifyDate = *modified;
    _packedData.TotalPlaySeconds = GetPlaySeconds();
    return _packedData;
}

Task<std::optional<PackedSaveData>> MainSaveWrapper::DownloadSave() {
    if (!_settings->Server)
        co_return std::nullopt;

    // Damage is reported before the halt, and the report also makes LoadCloudSave and
    // WriteLocalSave refuse to go on.
    const std::string reply = co_await _server->RequestCloudMainSaveJson();
    try {
        co_return ReadMainSaveReply(reply);
    } catch (const Error& error) {
        ExceptionReports::SendExceptionToServer(ExceptionType::SaveLoadException,
                                                fmt::format("Load from cloud save failed! {}", error.what()));
    }
    co_await Halt();
    co_return std::nullopt;
}

void MainSaveWrapper::Upload(std::string json) {
    _server->LoadMainSaveJsonToCloud(std::move(json));
}

// The creation date is stored once and then read back, the modify date is replaced each time. A
// first save at 1000 stores 1000 for both; one at 1060 leaves the creation date at 1000. A stored
// creation date that doesn't parse leaves the one in memory.
void MainSaveWrapper::StampDates() {
    const DateTime now = MainTimeSystem::TimeNow();
    if (!_preferences->HasKey(CreateDateKey))
        _preferences->SetString(CreateDateKey, ToUnixText(now));
    _packedData.CreateDate = ReadDate(CreateDateKey).value_or(_packedData.CreateDate);
    _packedData.ModifyDate = now;
    _preferences->SetString(LastModifyDateKey, ToUnixText(now));
    // Offline, the save goes on being that of the account that it was.
    if (const std::string& account = _server->ServerNumericId(); !account.empty())
        _preferences->SetString(AccountKey, account);
}

std::optional<DateTime> MainSaveWrapper::ReadDate(std::string_view key) const {
    return ParseUnixText(_preferences->GetString(key));
}

} // namespace tillside
