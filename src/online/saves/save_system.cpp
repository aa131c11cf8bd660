/*
 * Passes the game's save, load, upload and reset calls on to the registered save wrappers, while
 * single records and snapshot data are read from the current wrapper alone. Uploads asked for here
 * wait until SetSaveInitializeFinished opens the gate; ResetGameLogic closes it and drops the
 * wrappers, so they must be registered anew. During a clear load, LoadSnapshot and LoadData do
 * nothing, until that same finishing call lifts the flag. It also keeps a copy of the device's
 * store and tells the player when the game runs on a restored one.
 */
#include "online/saves/save_system.h"

#include "core/lifecycle/exception_reports.h"
#include "core/lifecycle/saves.h"
#include "core/loading/level_system.h"
#include "core/settings/project_settings.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "online/ports/system_windows.h"
#include "online/saves/backups.h"
#include "online/saves/main_save_wrapper.h"
#include "online/saves/store_copy.h"
#include "online/time/main_time_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

constexpr std::int64_t LeastSecondsBetweenCopies = 60;

// A damaged record counts as none, since it only describes a copy: the next copy is then made
// without waiting, and the window shows default values.
std::optional<StoreCopyRecord> ReadStoreCopy(const Preferences& preferences) {
    const std::string json = preferences.GetString(StoreCopyRecord::Key);
    try {
        return json.empty() ? std::nullopt : std::optional(FromJson<StoreCopyRecord>(json));
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

SaveSystem::SaveSystem() = default;
SaveSystem::~SaveSystem() = default;

void SaveSystem::OnInjected() {
    Saves::SetSource(this);
    // Read here once and held until a start finishes; loading from the cloud or a clear load
    // cancels it, as the restored save is then not what is played.
    _playsOnRestoredCopy = _preferences->WasRestored();
}

// The size is read again on each round, so a wrapper registered during the walk gets the call too.
// The arguments are passed on as they are, not moved, because each wrapper needs them.
template <class... Parameters, class... Args>
void SaveSystem::CallAll(void (SaveWrapper::*method)(Parameters...), Args... args) {
    // By index, since a wrapper's listener may register another.
    for (size_t index = 0; index < _wrappers.size(); ++index)
        (*_wrappers[index].*method)(args...);
}

void SaveSystem::Save(bool onlyMainSave) {
    CallAll(&SaveWrapper::Save, onlyMainSave);
}

void SaveSystem::SaveToCloud() {
    if (_isSaveInitializeFinished)
        CallAll(&SaveWrapper::SaveToCloud);
}

void SaveSystem::DeleteSave() {
    CallAll(&SaveWrapper::DeleteSave);
}

// The flag is set before the save, so the wrappers' listeners already see it, and it stays up
// until SetSaveInitializeFinished.
void SaveSystem::SaveLevelEntry() {
    _isEnteringLevel = true;
    Save();
}

void SaveSystem::SetActive(bool active) {
    CallAll(&SaveWrapper::SetActive, active);
}

bool SaveSystem::IsSaveActive() const {
    return _currentWrapper && _currentWrapper->IsSaveActive();
}

// The newest wrapper becomes the current one. Its raw pointer is taken before the move into the
// list and stays valid there, since growing the list moves the owning pointers and not the
// wrappers.
void SaveSystem::RegisterSaveWrapper(std::unique_ptr<SaveWrapper> wrapper) {
    wrapper->Init();
    wrapper->OnSave.Add(this, [this] { OnSave(); });
    wrapper->OnSaveToCloud.Add(this, [this] { OnSaveToCloud(); });
    _currentWrapper = wrapper.get();
    _wrappers.push_back(std::move(wrapper));
}

// A type that isn't registered leaves the current wrapper in place.
void SaveSystem::SetCurrentWrapper(SaveWrapperType wrapperType) {
    if (_currentWrapper && _currentWrapper->WrapperType() == wrapperType)
        return;
    if (SaveWrapper* wrapper = FindWrapper(wrapperType))
        _currentWrapper = wrapper;
}

Task<std::optional<PackedSaveData>> SaveSystem::GetPackedSaveData(PackedSaveType type) {
    if (!_currentWrapper)
        co_return std::nullopt;
    co_return co_await _currentWrapper->GetPackedSaveData(type);
}

Task<std::optional<PackedSaveData>> SaveSystem::GetPackedSaveData(SaveWrapperType wrapperType, PackedSaveType type) {
    if (SaveWrapper* wrapper = FindWrapper(wrapperType))
        co_return co_await wrapper->GetPackedSaveData(type);
    LogError("No save wrapper of type {} is registered", static_cast<int>(wrapperType));
    co_return std::nullopt;
}

// The wrappers load one after another, each awaited before the next begins. Going by index keeps
// the loop valid if the list grows during a wait.
Task<> SaveSystem::LoadCloudSave() {
    _playsOnRestoredCopy = false;
    for (size_t index = 0; index < _wrappers.size(); ++index)
        co_await _wrappers[index]->LoadCloudSave();
}

void SaveSystem::ChangeClearLoadState(bool isClearLoad) {
    _isClearLoad = isClearLoad;
    if (isClearLoad)
        _playsOnRestoredCopy = false;
}

// An empty account never matches, so a save made offline, with no id stored, isn't taken for that
// of a player who has none.
bool SaveSystem::HoldsLocalSaveOf(std::string_view account) const {
    return !account.empty() && _preferences->HasKey(MainSaveWrapper::Key) &&
           _preferences->GetString(MainSaveWrapper::AccountKey) == account;
}

void SaveSystem::SetToCloudLoadOnStart() {
    CallAll(&SaveWrapper::SetToCloudLoadOnStart);
}

void SaveSystem::LoadSnapshot() {
    if (!_isClearLoad)
        CallAll(&SaveWrapper::LoadSnapshot);
}

void SaveSystem::LoadData() {
    if (_isClearLoad)
        return;
    // Listeners of OnLoad run after the last wrapper has loaded, so they see the data of all of
    // them.
    CallAll(&SaveWrapper::LoadData);
    OnLoad();
}

void SaveSystem::SetLevelContainer(Container* container) {
    CallAll(&SaveWrapper::SetLevelContainer, container);
}

// The order matters. SaveToCloud tests the flag set first. The restored-copy window reads the
// record of the last copy, which KeepStoreCopy then overwrites. _hasStarted is set last, so the
// first copy is marked as Start and later ones as LevelChange.
void SaveSystem::SetSaveInitializeFinished() {
    _isSaveInitializeFinished = true;
    _isClearLoad = false;
    SaveToCloud();
    _isEnteringLevel = false;
    if (_currentWrapper && _currentWrapper->WrapperType() == SaveWrapperType::MainWrapper) {
        TellOfRestoredCopy();
        KeepStoreCopy();
    }
    _hasStarted = true;
}

// Whatever was last flushed is a whole save, so a copy of the file is one too.
void SaveSystem::KeepStoreCopy() {
    // After a reported exception the last good copy is left alone.
    if (!_settings->Saves || ExceptionReports::HasReported())
        return;
    const std::int64_t now = MainTimeSystem::TimeNow().ToUnixSeconds();
    // With the last copy at 1000, a call at 1059 is skipped and one at 1060 makes a new copy. A
    // call at 990 gives -10 and also makes one.
    if (const std::optional<StoreCopyRecord> last = ReadStoreCopy(*_preferences)) {
        // A clock that went back says nothing of how long ago the last copy was.
        if (const std::int64_t since = now - last->Date; since >= 0 && since < LeastSecondsBetweenCopies)
            return;
    }
    const StoreCopyMoment moment = _hasStarted ? StoreCopyMoment::LevelChange : StoreCopyMoment::Start;
    try {
        // The record is stored and flushed before KeepCopy, so the copy contains its own
        // description. After a restore, TellOfRestoredCopy reads it from there.
        _preferences->SetString(StoreCopyRecord::Key, ToJson(StoreCopyRecord{moment, _levels->GetLevelId(), now}));
        _preferences->Flush();
        _preferences->KeepCopy();
    } catch (const Error& error) {
        LogWarning("No copy of the device's save was kept: {}", error.what());
    }
}

// The exchange clears the flag whether or not the window opens, so the player is told at most
// once.
void SaveSystem::TellOfRestoredCopy() {
    // Unless the copy too could not be read, and the player has begun afresh.
    if (std::exchange(_playsOnRestoredCopy, false) && _preferences->HasKey(MainSaveWrapper::Key))
        _windows->OpenWindow<SaveRestoredWindow>(ReadStoreCopy(*_preferences).value_or(StoreCopyRecord{}));
}

// Without a current wrapper the answer is empty text, the same as for a record that holds none.
std::string SaveSystem::GetSaveDataByKey(std::string_view key) const {
    return _currentWrapper ? _currentWrapper->GetSaveDataByKey(key) : std::string();
}

SaveData SaveSystem::GetData() const {
    return _currentWrapper ? _currentWrapper->GetData() : SaveData();
}

// With the server in use the record stays where it is. Otherwise an unreadable snapshot takes the
// whole save aside, and any other key just its own record.
void SaveSystem::OnUnreadable(std::string_view key) {
    if (_settings->Server)
        return;
    // Every other record builds on the snapshot.
    if (key == MainSaveWrapper::Key)
        SetSaveAside(*_preferences);
    else
        SetRecordAside(*_preferences, key);
}

void SaveSystem::Tick(float deltaTime) {
    CallAll(&SaveWrapper::Tick, deltaTime);
}

void SaveSystem::InitSceneObjects() {
    CallAll(&SaveWrapper::InitSceneObjects);
}

// The wrappers reset while they are still registered. The list is emptied before the first Expire,
// so code that runs from there and walks the list finds nothing.
void SaveSystem::ResetGameLogic() {
    CallAll(&SaveWrapper::ResetGameLogic);
    _isSaveInitializeFinished = false;
    // This cancels whatever still awaits one of them.
    for (const std::unique_ptr<SaveWrapper>& wrapper : std::exchange(_wrappers, {}))
        wrapper->Expire();
}

// Returns the first wrapper of the type in order of registration, or null, which callers have to
// check.
SaveWrapper* SaveSystem::FindWrapper(SaveWrapperType wrapperType) const {
    for (const std::unique_ptr<SaveWrapper>& wrapper : _wrappers) {
        if (wrapper->WrapperType() == wrapperType)
            return wrapper.get();
    }
    return nullptr;
}

} // namespace tillside
