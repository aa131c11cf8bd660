#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/ports/saved_texts.h"
#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "online/saves/packed_save.h"

#include <memory>
#include <optional>
#include <vector>

namespace tillside {

class Container;
class LevelSystem;
class Preferences;
class SaveWrapper;
class WindowsSystem;
struct ProjectSettings;

enum class SaveWrapperType { MainWrapper = 0, EventWrapper = 1 };

enum class PackedSaveType {
    LocalSave = 0,  // the dates of the local save
    CloudSave = 1,  // the server's copy, downloaded
    RuntimeData = 2 // what is in memory
};

// Keeps the game's state on the device and in the cloud. Once a failure has been reported, nothing is written,
// deleted or uploaded until the restart.
class ISaveSystem : public virtual Object {
public:
    Event<> OnSave;
    Event<> OnSaveToCloud;
    Event<> OnLoad;

    // Saving. Neither happens during a tutorial or a chat. `onlyMainSave` keeps OnSave from being raised.
    virtual void Save(bool onlyMainSave = false) = 0;
    virtual void SaveToCloud() = 0;
    virtual void DeleteSave() = 0;
    // The first save of a new level. It and the upload of SetSaveInitializeFinished are made even if the level's
    // tutorial has begun, since the stored level id would otherwise stand beside the last level's records.
    virtual void SaveLevelEntry() = 0;

    // The switch of the periodic save; explicit saves ignore it.
    virtual void SetActive(bool active) = 0;
    virtual bool IsSaveActive() const = 0;
    // Refuses every upload until the restart.
    virtual void SetBlockOnQuitSaveLoad() = 0;

    // For the loading steps, in the order in which they come. A wrapper is made by Container::Create, and lasts until
    // the level is left.
    virtual void RegisterSaveWrapper(std::unique_ptr<SaveWrapper> wrapper) = 0;
    virtual void SetCurrentWrapper(SaveWrapperType wrapperType) = 0;
    // Nothing means that there is no save. A cloud save that can't be fetched or read stops the run, and these two then
    // never complete.
    virtual Task<std::optional<PackedSaveData>> GetPackedSaveData(PackedSaveType type) = 0;
    virtual Task<> LoadCloudSave() = 0;
    // A first launch loads nothing, and uploads as soon as its level stands.
    virtual void ChangeClearLoadState(bool isClearLoad) = 0;
    virtual bool IsClearLoad() const = 0;
    virtual void SetToCloudLoadOnStart() = 0;
    // Throws Error for a malformed snapshot.
    virtual void LoadSnapshot() = 0;
    virtual void LoadData() = 0;
    // The scope whose ILoadSystems are saved; the project's when null.
    virtual void SetLevelContainer(Container* container) = 0;
    // Allows uploads, and makes the first. In the main game it also keeps a copy of the device's store, to start from
    // should the store be damaged, and tells the player when the game has just done so.
    virtual void SetSaveInitializeFinished() = 0;
};

// The save service of the whole run. It passes each call on to the wrappers of the present level.
class SaveSystem final : public ISaveSystem,
                         public ISavedTexts,
                         public ITickableProjectSystem,
                         public IResetGameLogic,
                         public IInitSceneObjects {
public:
    SaveSystem();
    ~SaveSystem() override;

    void Save(bool onlyMainSave = false) override;
    void SaveToCloud() override;
    void DeleteSave() override;
    void SaveLevelEntry() override;
    bool IsEnteringLevel() const { return _isEnteringLevel; }

    void SetActive(bool active) override;
    bool IsSaveActive() const override;
    void SetBlockOnQuitSaveLoad() override { _isRestartBlock = true; }
    void RemoveBlockOnQuitSaveLoad() { _isRestartBlock = false; }
    bool AreUploadsBlocked() const { return _isRestartBlock; }
    // Whether the device holds a main save that was written while that account was logged in.
    bool HoldsLocalSaveOf(std::string_view account) const;

    void RegisterSaveWrapper(std::unique_ptr<SaveWrapper> wrapper) override;
    void SetCurrentWrapper(SaveWrapperType wrapperType) override;
    Task<std::optional<PackedSaveData>> GetPackedSaveData(PackedSaveType type) override;
    Task<std::optional<PackedSaveData>> GetPackedSaveData(SaveWrapperType wrapperType, PackedSaveType type);
    Task<> LoadCloudSave() override;
    void ChangeClearLoadState(bool isClearLoad) override;
    bool IsClearLoad() const override { return _isClearLoad; }
    void SetToCloudLoadOnStart() override;
    void LoadSnapshot() override;
    void LoadData() override;
    void SetLevelContainer(Container* container) override;
    void SetSaveInitializeFinished() override;

    // The current wrapper's answers; empty without one.
    std::string GetSaveDataByKey(std::string_view key) const override;
    SaveData GetData() const;
    // Without a cloud save to replace it, the record would stop every start; so it is set aside.
    void OnUnreadable(std::string_view key) override;

    void Tick(float deltaTime) override;
    void InitSceneObjects() override;
    void ResetGameLogic() override;

private:
    void OnInjected() override;

    SaveWrapper* FindWrapper(SaveWrapperType wrapperType) const;
    // At most once a minute, which is little beside the store's own writes every few seconds.
    void KeepStoreCopy();
    void TellOfRestoredCopy();
    template <class... Parameters, class... Args>
    void CallAll(void (SaveWrapper::*method)(Parameters...), Args... args);

    Inject<ProjectSettings> _settings{this};
    Inject<Preferences> _preferences{this};
    Inject<LevelSystem> _levels{this};
    Inject<WindowsSystem> _windows{this};

    std::vector<std::unique_ptr<SaveWrapper>> _wrappers;
    Handle<SaveWrapper> _currentWrapper;
    bool _isSaveInitializeFinished = false;
    bool _isEnteringLevel = false;
    bool _isClearLoad = false;
    bool _isRestartBlock = false;
    // The device's store came from its copy, and the game goes on from there rather than from the cloud or afresh.
    bool _playsOnRestoredCopy = false;
    bool _hasStarted = false;
};

} // namespace tillside
