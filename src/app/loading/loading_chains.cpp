#include "app/loading/loading_chains.h"

#include "app/loading/game_steps.h"
#include "app/loading/level_steps.h"
#include "app/loading/save_steps.h"
#include "app/loading/server_steps.h"
#include "app/ports/event_loading_steps.h"
#include "core/ports/loading_chains.h"
#include "engine/base/log.h"

namespace tillside {
namespace {

using Steps = std::vector<BaseComponent*>;

class LoadingChains final : public ILoadingChains {
public:
    Steps BuildChain(LoaderState state, const EventLoadingParams* params) override {
        switch (state) {
        case LoaderState::GameLoading: return GameLoading();
        case LoaderState::LevelLoading: return LevelLoading(Step<InitLevelComponent>());
        case LoaderState::NextLevelLoading: return LevelLoading(Step<InitNextLevelComponent>());
        case LoaderState::ReloadGame: return ReloadGame();
        case LoaderState::Event: return EnterEvent(params);
        case LoaderState::LeaveEvent: return LeaveEvent();
        }
        return {};
    }

private:
    template <class T>
    T* Step() {
        return &_scope->Resolve<T>();
    }

    BaseComponent* SaveAndReset() { return &Step<ResetBeforeLoadComponent>()->SetSaveBeforeReset(true); }
    BaseComponent* ResetUnsaved() { return &Step<ResetBeforeLoadComponent>()->SetSaveBeforeReset(false); }

    Steps GameLoading() {
        return {
            Step<BalanceInitializer>(),
            Step<AnalyticsComponent>(),
            Step<CrateMainSaveWrapperComponent>(),
            Step<SaveWrapperMainComponent>(),
            Step<InitGameSystemsComponent>(),
            Step<ProfileInitComponent>(),
            Step<ServerAuthComponent>(),
            Step<CheckVersionComponent>(),
            Step<ServerCheckSavesComponent>(),
            Step<SnapshotLoaderComponent>(),
            Step<InitTemporaryOffersComponent>(),
            Step<LevelLoaderComponent>(),
            Step<AwaitAssetsComponent>(),
            Step<PreloadSpritesComponent>(),
            Step<InitLevelComponent>(),
            Step<EndLoadingComponent>(),
            Step<PauseComponent>(),
            Step<GameStartComponent>(),
        };
    }

    Steps LevelLoading(BaseComponent* initLevel) {
        return {
            Step<CloseUIComponent>(),
            SaveAndReset(),
            Step<CrateMainSaveWrapperComponent>(),
            Step<SaveWrapperMainComponent>(),
            Step<LevelLoaderComponent>(),
            Step<AwaitAssetsComponent>(),
            Step<ClearComponent>(),
            Step<RecalculateTemporaryOffersComponent>(),
            initLevel,
            Step<EndLoadingComponent>(),
            Step<LevelStartComponent>(),
        };
    }

    Steps ReloadGame() {
        return {
            Step<CloseUIComponent>(),
            Step<SnapshotLoaderComponent>(),
            ResetUnsaved(),
            Step<CrateMainSaveWrapperComponent>(),
            Step<SaveWrapperMainComponent>(),
            Step<UnloadLevelComponent>(),
            Step<ClearComponent>(),
            Step<ServerAuthComponent>(),
            Step<ServerCheckSavesComponent>(),
            Step<LevelLoaderComponent>(),
            Step<InitLevelComponent>(),
            Step<EndLoadingComponent>(),
            Step<PauseComponent>(),
            Step<GameStartComponent>(),
        };
    }

    Steps EnterEvent(const EventLoadingParams* params) {
        if (!params) {
            LogError("Error: Bad event loading params");
            return {};
        }
        return {
            Step<CloseUIComponent>(),
            SaveAndReset(),
            &Step<CreateEventSaveWrapperComponent>()->SetEventParams(*params),
            Step<SaveWrapperEventComponent>(),
            Step<UnloadLevelComponent>(),
            Step<ClearComponent>(),
            Step<ServerCheckEventSavesComponent>(),
            &_eventSteps->LoadScene(params->SceneName),
            Step<SnapshotLoaderComponent>(),
            &_eventSteps->PreloadUi(),
            &_eventSteps->InitLogic(),
            Step<EndLoadingComponent>(),
            Step<LevelStartComponent>(),
        };
    }

    Steps LeaveEvent() {
        return {
            Step<CloseUIComponent>(),
            SaveAndReset(),
            Step<CrateMainSaveWrapperComponent>(),
            Step<SaveWrapperMainComponent>(),
            Step<UnloadLevelComponent>(),
            Step<ClearComponent>(),
            Step<LevelLoaderComponent>(),
            Step<InitLevelComponent>(),
            Step<EndLoadingComponent>(),
            Step<LevelStartComponent>(),
        };
    }

    Inject<Container> _scope{this};
    Inject<IEventLoadingSteps> _eventSteps{this};
};

template <class... Step>
void BindSteps(Container& scope) {
    (scope.BindSelf<Step>(), ...);
}

} // namespace

void BindLoadingChains(Container& scope) {
    BindSteps<BalanceInitializer, AnalyticsComponent, InitGameSystemsComponent, AwaitAssetsComponent,
              PreloadSpritesComponent, PrivacyPolicyComponent, CloseUIComponent, ClearComponent, EndLoadingComponent,
              PauseComponent, GameStartComponent, LevelStartComponent, ReopenGameComponent>(scope);
    BindSteps<LevelLoaderComponent, InitLevelComponent, InitNextLevelComponent, ResetBeforeLoadComponent,
              UnloadLevelComponent>(scope);
    BindSteps<CrateMainSaveWrapperComponent, CreateEventSaveWrapperComponent, SaveWrapperMainComponent,
              SaveWrapperEventComponent, ServerCheckSavesComponent, ServerCheckEventSavesComponent,
              SnapshotLoaderComponent, SaveDataLoaderComponent>(scope);
    BindSteps<ProfileInitComponent, ServerAuthComponent, CheckVersionComponent, UpdateVersionComponent,
              InitTemporaryOffersComponent, RecalculateTemporaryOffersComponent>(scope);
    scope.Bind<LoadingChains>();
}

} // namespace tillside
