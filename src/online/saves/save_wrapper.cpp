/*
 * Gathers the game's state into a local save or an upload, and puts a stored state back. Both
 * kinds of save pass through SaveWritten, which rebuilds the snapshot, lets the subclass write its
 * records and flushes the store; an upload then merges the records into _packedData and sends
 * that. _packedData is the running state, while _cloudSaveData is the copy that look-ups read.
 * Init must come before InitSceneObjects, which starts the cloud timer; ResetGameLogic stops it. A
 * failure reported on the way makes MaySave refuse whatever would follow.
 */
#include "online/saves/save_wrapper.h"

#include "core/lifecycle/exception_reports.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress_factory.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/container/container.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "online/analytics/play_time_system.h"
#include "online/server/server_system.h"
#include "online/time/main_time_system.h"

namespace tillside {
namespace {

constexpr float LocalSaveInterval = 3;

// Keeps a failing pass from ending the load: the failure is reported under the pass's name, and
// the next pass still runs. The report also makes MaySave false, so a state that was only partly
// restored is not written over the stored one.
void RunSnapshotPass(std::string_view what, const auto& pass) {
    try {
        pass();
    } catch (const std::exception& failure) {
        ExceptionReports::SendExceptionToServer(
            ExceptionType::SaveLoadException,
            fmt::format("{0} || LoadSaveFailed with exception: {1}", what, failure.what()));
    }
}

} // namespace

SaveWrapper::SaveWrapper(CloudTimer cloudTimer) : _cloudTimer(cloudTimer) {}
SaveWrapper::~SaveWrapper() = default;

void SaveWrapper::Init() {
    _params->CreateParam(GameParamOwnerType::PlayTimeSystem, GameParamType::Timer, 0, {.Global = true});
    _cloudSaveProgress =
        &_progresses->CreateProgress(GameProgressOwnerType::SaveSystem, GameParamType::Timer, _cloudTimer.Seconds,
                                     {.Id = 1,
                                      .Looped = true,
                                      .Updatable = true,
                                      .Global = _cloudTimer.Global,
                                      .Save = _cloudTimer.Global,
                                      .ResetIfExist = true});
    // Held until InitSceneObjects, so that no upload falls due while the level is still loading.
    _cloudSaveProgress->Pause();
}

void SaveWrapper::SetLevelContainer(Container* container) {
    const std::vector<ILoadSystem*> systems = (container ? *container : *_projectContainer).ResolveAll<ILoadSystem>();
    _loadSystems.assign(systems.begin(), systems.end());
}

void SaveWrapper::InitSceneObjects() {
    if (_cloudLoadOnStart)
        SaveToCloud();
    _cloudSaveProgress->Play().CompletedEvent.Add(this, &SaveWrapper::OnCloudTimer);
}

void SaveWrapper::Tick(float deltaTime) {
    // Leaves before the time is added, so a tutorial, a chat or a mini-game stops the count, which
    // later goes on from where it stood.
    if (!_active || IsScriptRunning() || _flags->Has(GameFlag::MiniGameIsRunning))
        return;
    // With frames of 0.5 s, the sixth brings the timer to 3 and saves. Explicit saves set it back
    // to 0 as well, and so put off the periodic one.
    _saveTimer += deltaTime;
    // A save of the timer waits for nothing, so the frame need not wait for the disk.
    if (_saveTimer >= LocalSaveInterval)
        SaveWritten(false, Writing::Beside);
}

void SaveWrapper::ResetGameLogic() {
    // The listener is removed along with the pause, since InitSceneObjects adds one again for the
    // next start.
    _cloudSaveProgress->Pause().CompletedEvent.RemoveAll(this);
}

void SaveWrapper::Save(bool onlyMainSave) {
    SaveWritten(onlyMainSave, Writing::Now);
}

void SaveWrapper::SaveWritten(bool onlyMainSave, Writing writing) {
    if (!MaySave())
        return;
    _saveTimer = 0;
    // Dropped first, so that an upload can't pick up the records of an earlier save.
    _gathered.reset();
    RebuildSnapshot();
    if (!WriteLocalSave())
        return;
    if (!onlyMainSave)
        OnSave();

    // The snapshot is set last, so a save that WriteLocalSave gave up does not replace the stored
    // snapshot.
    const SaveData snapshot = GetData();
    _preferences->SetString(snapshot.Key, snapshot.JsonData);
    FlushStore(writing);
}

void SaveWrapper::SaveToCloud() {
    if (!MayUpload())
        return;
    // The interval starts afresh, so an upload on demand puts off the timer's next one.
    _cloudSaveProgress->Reset();
    // Even right after a local save, or while the clock stands still, the state may have changed.
    Save(false);
    // The local save may have reported a failure.
    if (!MayUpload())
        return;

    // Cleared only past both checks: an upload that was refused at the start of a level is still
    // owed at the next InitSceneObjects.
    _cloudLoadOnStart = false;
    LogInfo("SaveToCloud");
    OnSaveToCloud();
    if (GatherForUpload())
        Upload(ToJson(_packer.Pack(_packedData)));
}

void SaveWrapper::SetToCloudLoadOnStart() {
    _cloudSaveData.reset();
    _cloudLoadOnStart = true;
}

void SaveWrapper::DeleteSave() {
    if (!ExceptionReports::HasReported())
        DeleteLocalSave();
}

Task<std::optional<PackedSaveData>> SaveWrapper::GetPackedSaveData(PackedSaveType type) {
    if (type == PackedSaveType::RuntimeData)
        co_return _packedData;
    if (type == PackedSaveType::LocalSave)
        co_return GetLocalSave();

    const std::optional<PackedSaveData> downloaded = co_await DownloadSave();
    if (!downloaded)
        co_return std::nullopt;

    _cloudSaveData = downloaded;
    // The loop walks the download and erases from the copy, because erasing from the map being
    // walked could break the loop. An empty text marks a retired key; once erased, it looks like a
    // key that was never stored.
    for (const auto& [key, json] : downloaded->SystemsData) {
        if (json.empty())
            _cloudSaveData->SystemsData.erase(key);
    }
    co_return _cloudSaveData;
}

void SaveWrapper::LoadSnapshot() {
    if (_settings->Saves)
        ReadLocalSnapshot();
    else
        DeleteSave();
}

// An empty string stands both for an unknown key and for having no cloud save yet.
std::string SaveWrapper::GetSaveDataByKey(std::string_view key) const {
    const std::string* json = _cloudSaveData ? _cloudSaveData->SystemsData.Find(key) : nullptr;
    return json ? *json : std::string();
}

bool SaveWrapper::MayUpload() const {
    return MaySave() && !_saveSystem->AreUploadsBlocked();
}

bool SaveWrapper::MaySave() const {
    // Entering a level lifts only the hold of a tutorial or a chat; the setting and a reported
    // failure still refuse.
    const bool isHeldBack = IsScriptRunning() && !_saveSystem->IsEnteringLevel();
    return _settings->Saves && !isHeldBack && !ExceptionReports::HasReported();
}

void SaveWrapper::RebuildSnapshot() {
    _snapshot = {_settings->SaveVersion, _flags->GetGlobalFlags(), _params->GetGlobalParams(),
                 _progresses->GetGlobalData()};
}

void SaveWrapper::ApplySnapshot() {
    // A copy, because a listener that saves would rebuild the snapshot in the middle of a pass.
    const Snapshot snapshot = _snapshot;
    RunSnapshotPass("LoadGlobalFlags", [&] {
        for (const GameFlag flag : snapshot._globalFlags)
            _flags->Set(flag, FlagScope::Global);
    });
    RunSnapshotPass("LoadGlobalParams", [&] { _params->RestoreGlobalParams(snapshot._globalParams); });
    RunSnapshotPass("LoadGlobalProgresses", [&] { _progresses->RestoreGlobalData(snapshot._globalProgresses); });
}

double SaveWrapper::GetPlaySeconds() const {
    return PlayTimeSystem::GetTotalSeconds(*_params).value_or(0);
}

std::vector<ILoadSystem*> SaveWrapper::GetLoadSystems() const {
    std::vector<ILoadSystem*> systems(_loadSystems.begin(), _loadSystems.end());
    // A handle is null once its system is gone, and callers use these pointers unchecked.
    std::erase(systems, nullptr);
    return systems;
}

// The cloud's entries win, and keys known only in memory stay: {A:1, B:2} with a cloud save of
// {B:3, C:4} becomes {A:1, B:3, C:4}. A default DateTime counts as no date, so CreateDate then
// keeps its value and ModifyDate takes the present time.
void SaveWrapper::Adopt(const PackedSaveData& cloudSave) {
    if (cloudSave.CreateDate != DateTime())
        _packedData.CreateDate = cloudSave.CreateDate;
    _packedData.ModifyDate = cloudSave.ModifyDate != DateTime() ? cloudSave.ModifyDate : MainTimeSystem::TimeNow();
    _packedData.TotalPlaySeconds = cloudSave.TotalPlaySeconds;
    for (const auto& [key, json] : cloudSave.SystemsData)
        _packedData.SystemsData[key] = json;
    _cloudSaveData = _packedData;
}

void SaveWrapper::FlushStore(Writing writing) {
    try {
        if (writing == Writing::Beside)
            _preferences->FlushBeside();
        else
            _preferences->Flush();
    } catch (const Error& error) {
        // With a server the cloud still keeps the progress, which a report would stop. Without one, the player must
        // not play on for nothing.
        if (_settings->Server)
            LogWarning("The local save was not written: {}", error.what());
        else
            ExceptionReports::SendExceptionToServer(ExceptionType::SaveLoadException, error.what());
    }
}

bool SaveWrapper::IsScriptRunning() const {
    return _flags->Has(GameFlag::TutorialRunning) || _flags->Has(GameFlag::ChatIsRunning);
}

void SaveWrapper::OnCloudTimer() {
    _saveSystem->SaveToCloud();
}

std::vector<SaveData> SaveWrapper::GatherRecords() const {
    std::vector<SaveData> records;
    for (ILoadSystem* system : GetLoadSystems()) {
        // Each system has its own try, so one that throws does not keep the others from being
        // asked.
        try {
            records.push_back(system->GetData());
            // The empty text overwrites the key's old entry in the upload, and GetPackedSaveData
            // drops the key when that save is downloaded.
            for (std::string& key : system->GetRetiredKeys())
                records.push_back({std::move(key), {}});
        } catch (const std::exception& failure) {
            ExceptionReports::SendExceptionToServer(
                ExceptionType::SaveGetException,
                fmt::format("{0} || GetSaveException: {1}", TypeName(typeid(*system)), failure.what()));
        }
    }
    return records;
}

// Entries are never removed, so a key that came from the cloud goes back there even if no system here writes it.
bool SaveWrapper::GatherForUpload() {
    // Taken and emptied in one step, so the records serve a single upload. If the local save left
    // none, the systems are asked now.
    std::vector<SaveData> records = _gathered ? *std::exchange(_gathered, std::nullopt) : GatherRecords();
    // Checked before _packedData is touched, so a failed gathering changes nothing there and
    // SaveToCloud sends nothing.
    if (ExceptionReports::HasReported())
        return false;
    const auto put = [this](SaveData record) { _packedData.SystemsData[record.Key] = std::move(record.JsonData); };
    put(GetData());
    for (SaveData& record : records)
        put(std::move(record));
    _packedData.TotalPlaySeconds = GetPlaySeconds();
    _cloudSaveData = _packedData;
    return true;
}

} // namespace tillside
