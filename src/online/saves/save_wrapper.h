#pragma once

#include "online/saves/save_system.h"
#include "online/saves/snapshots.h"

namespace tillside {

class GameFlags;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class Preferences;
class ServerSystem;
struct ProjectSettings;

// Saves one kind of play for as long as its level lasts: locally every few seconds, and to the cloud on a timer and on
// demand. Game code goes through ISaveSystem.
class SaveWrapper : public Object {
public:
    Event<> OnSave;
    Event<> OnSaveToCloud;

    ~SaveWrapper() override;

    virtual SaveWrapperType WrapperType() const = 0;

    // The level's life.
    void Init();
    void SetLevelContainer(Container* container);
    void InitSceneObjects();
    void Tick(float deltaTime);
    void ResetGameLogic();

    // Writing.
    void Save(bool onlyMainSave);
    void SaveToCloud();
    void SetToCloudLoadOnStart();
    void DeleteSave();
    void SetActive(bool active) { _active = active; }
    bool IsSaveActive() const { return _active; }

    // Reading.
    Task<std::optional<PackedSaveData>> GetPackedSaveData(PackedSaveType type);
    virtual Task<> LoadCloudSave() = 0;
    void LoadSnapshot();
    virtual void LoadData() = 0;
    virtual std::string GetSaveDataByKey(std::string_view key) const;
    // The snapshot of the global flags, params and progresses, under its key.
    virtual SaveData GetData() const = 0;

protected:
    struct CloudTimer {
        double Seconds = 0;
        // A global timer is saved, and so goes on where it stood.
        bool Global = false;
    };

    explicit SaveWrapper(CloudTimer cloudTimer);

    // What differs between the kinds of play.
    virtual bool MayUpload() const;
    // Puts a save, all but its snapshot, into the store; false when it had to be given up.
    virtual bool WriteLocalSave() = 0;
    virtual void ReadLocalSnapshot() = 0;
    virtual void DeleteLocalSave() = 0;
    virtual std::optional<PackedSaveData> GetLocalSave() = 0;
    virtual Task<std::optional<PackedSaveData>> DownloadSave() = 0;
    virtual void Upload(std::string json) = 0;

    // False during a tutorial or a chat, with the setting `Saves` off, and after a reported failure.
    bool MaySave() const;
    void RebuildSnapshot();
    void ApplySnapshot();
    double GetPlaySeconds() const;
    // Those that are still there, in the level's order.
    std::vector<ILoadSystem*> GetLoadSystems() const;
    // Each system's record, each followed by an empty one for every key that the system has retired. A record that
    // can't be made is reported and left out.
    std::vector<SaveData> GatherRecords() const;
    // Merges a downloaded save into the one in memory, which then answers look-ups.
    void Adopt(const PackedSaveData& cloudSave);
    // When what was set reaches the disk: before the call returns, or on the store's own thread, where nothing waits
    // for it.
    enum class Writing { Now, Beside };
    void FlushStore(Writing writing = Writing::Now);

    Inject<ProjectSettings> _settings{this};
    Inject<Preferences> _preferences{this};
    Inject<GameFlags> _flags{this};
    Inject<ServerSystem> _server{this};

    Snapshot _snapshot;
    PackedSaveData _packedData;
    // What the local save that was just made gathered, for an upload that follows it; nothing where the records are
    // kept in the cloud only.
    std::optional<std::vector<SaveData>> _gathered;

private:
    void SaveWritten(bool onlyMainSave, Writing writing);
    bool IsScriptRunning() const;
    void OnCloudTimer();
    // False when a record could not be made.
    bool GatherForUpload();

    Inject<Container> _projectContainer{this};
    Inject<SaveSystem> _saveSystem{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progresses{this};

    CloudTimer _cloudTimer;
    GameProgress* _cloudSaveProgress = nullptr;
    std::vector<Handle<ILoadSystem>> _loadSystems;
    // The save that was last uploaded, downloaded or restored.
    std::optional<PackedSaveData> _cloudSaveData;
    SavePacker _packer;
    float _saveTimer = 0;
    bool _active = true;
    bool _cloudLoadOnStart = false;
};

} // namespace tillside
