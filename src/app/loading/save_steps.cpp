/*
 * Chooses which save the game runs on and restores it. A wrapper for the main game or for an event
 * is registered, then made current; the server checks settle whether the cloud's save or the
 * device's counts, and the snapshot step restores the result. All of them work on the one save
 * system, so their order in the chain decides which save is read and written.
 */
#include "app/loading/save_steps.h"

#include "app/loading/level_steps.h"
#include "core/bus/app_event_provider.h"
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/settings/project_settings.h"
#include "engine/base/log.h"
#include "online/saves/event_save_wrapper.h"
#include "online/saves/main_save_wrapper.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"

namespace tillside {
namespace {

// Either setting being off skips the server checks, which then end without announcing themselves.
bool UsesCloudSaves(const ProjectSettings& settings) {
    return settings.Saves && settings.Server;
}

} // namespace

void CrateMainSaveWrapperComponent::Start() {
    // Registering does not make the wrapper current; SaveWrapperMainComponent does that, and so
    // has to come later in the chain.
    Use<ISaveSystem>().RegisterSaveWrapper(Use<Container>().Create<MainSaveWrapper>());
    End();
}

CreateEventSaveWrapperComponent& CreateEventSaveWrapperComponent::SetEventParams(const EventLoadingParams& params) {
    // The params are copied because Start reads the event's name later, when the chain reaches
    // this step and the caller's object may be gone.
    _params = params;
    return *this;
}

void CreateEventSaveWrapperComponent::Start() {
    Use<ISaveSystem>().RegisterSaveWrapper(Use<Container>().Create<EventSaveWrapper>(_params.EventName));
    End();
}

void SaveWrapperMainComponent::Start() {
    Use<ISaveSystem>().SetCurrentWrapper(SaveWrapperType::MainWrapper);
    End();
}

void SaveWrapperEventComponent::Start() {
    Use<ISaveSystem>().SetCurrentWrapper(SaveWrapperType::EventWrapper);
    End();
}

Task<> ServerCheckSavesComponent::Check() {
    auto& settings = Use<ProjectSettings>();
    auto& saves = Use<SaveSystem>();
    if (!UsesCloudSaves(settings))
        co_return;

    // Reading the local save restores its dates; it is not compared.
    co_await saves.GetPackedSaveData(SaveWrapperType::MainWrapper, PackedSaveType::LocalSave);
    const auto cloud = co_await saves.GetPackedSaveData(SaveWrapperType::MainWrapper, PackedSaveType::CloudSave);
    // The exchange reads the flag and clears it in one go, so the request holds for a single
    // check. With the flag set, a save in the cloud is passed over this time; the next check finds
    // false and loads whatever the cloud holds then.
    if (std::exchange(settings.ClearServerSaves, false)) {
        saves.SetToCloudLoadOnStart();
    } else if (cloud) {
        co_await saves.LoadCloudSave();
    } else if (saves.HoldsLocalSaveOf(Use<ServerSystem>().ServerNumericId())) {
        // One wrong empty answer must not cost the player everything: this device's save goes up in its place.
        LogWarning("The cloud holds no save; this device's save of the same account is kept and uploaded");
        saves.SetToCloudLoadOnStart();
    } else {
        // Reached only when the cloud is empty and this device has no save of the same account, so
        // the launch counts as the first.
        saves.ChangeClearLoadState(true);
        saves.SetToCloudLoadOnStart();
        AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::FirstLaunch);
    }
    Announce();
}

Task<> ServerCheckEventSavesComponent::Check() {
    auto& settings = Use<ProjectSettings>();
    auto& saves = Use<SaveSystem>();
    if (!UsesCloudSaves(settings))
        co_return;

    const auto local = co_await saves.GetPackedSaveData(SaveWrapperType::EventWrapper, PackedSaveType::LocalSave);
    const auto cloud = co_await saves.GetPackedSaveData(SaveWrapperType::EventWrapper, PackedSaveType::CloudSave);
    if (settings.ClearServerSaves) {
        // The flag is dropped once the cloud has a save or the device has none. With a local save
        // and an empty cloud, the local one is deleted and the flag stays set for the next check.
        if (cloud || !local)
            settings.ClearServerSaves = false;
        else
            saves.DeleteSave();
        saves.SetToCloudLoadOnStart();
    } else {
        co_await saves.LoadCloudSave();
    }
    Announce();
}

void SnapshotLoaderComponent::Start() {
    Use<ISaveSystem>().LoadSnapshot();
    // The snapshot holds the reached location, so its scene can be written out while the chain goes on: at the start,
    // when no level is loaded and nothing else reads the content meanwhile.
    auto& levelLoader = Use<LevelLoaderComponent>();
    // Both tests are needed. While a level is loaded, as in a reload, other code may read the
    // content; and in a chain without a level loader ahead, as on the way into an event, nothing
    // would use the prepared templates.
    if (Use<LevelSystem>().GetSceneName().empty() && Use<LoadingSystem>().IsAhead(levelLoader))
        levelLoader.Prepare();
    End();
    Announce();
}

void SaveDataLoaderComponent::Start() {
    Use<ISaveSystem>().LoadData();
    End();
}

} // namespace tillside
