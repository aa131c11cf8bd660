/*
 * Turns a LoaderState into the ordered list of steps that carries it out. LoadingChains picks a
 * builder for the state, and the builder resolves each step from the project's scope and returns
 * plain pointers to them. BindLoadingChains must have bound the steps before a chain is built. The
 * order within a list matters, because steps pass their results on through shared services: a save
 * wrapper is registered before it is made current, and the old level is saved and reset before the
 * wrapper changes.
 */
#include "app/loading/loading_chains.h"

#include "app/loading/game_steps.h"
#include "app/loading/level_steps.h"
#include "app/loading/save_steps.h"
#include "app/loading/server_steps.h"
#include "core/ports/chain_steps.h"
#include "engine/base/log.h"
#include "events/framework/event_loading_steps.h"

namespace tillside {
namespace {

using Steps = std::vector<BaseComponent*>;

// Picks the steps of a chain from the project's scope.
class ChainBuilder {
public:
    explicit ChainBuilder(Container& scope) : _scope(scope) {}

protected:
    // The chain gets a bare pointer and does not own the step, so the scope must outlive the
    // chain. T has to be among the types bound in BindLoadingChains.
    template <class T>
    T* Step() {
        return &_scope.Resolve<T>();
    }

    // Both variants set the flag explicitly, since the step keeps it as a member. The false that
    // ReloadGame sets can't leak into a later level change that needs its save.
    BaseComponent* SaveAndReset() { return &Step<ResetBeforeLoadComponent>()->SetSaveBeforeReset(true); }
    BaseComponent* ResetUnsaved() { return &Step<ResetBeforeLoadComponent>()->SetSaveBeforeReset(false); }

private:
    Container& _scope;
};

// The chains that stay within the main game.
class MainGameLoader final : public ChainBuilder {
public:
    using ChainBuilder::ChainBuilder;

    // The portal login comes before ServerAuthComponent, which passes the portal's result on to
    // the server. The server's saves are checked after that login, and the snapshot is read after
    // the check, so it comes from the save that was chosen. LevelLoaderComponent follows the
    // snapshot because the snapshot holds the reached location.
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

    // InitLevel decides how the level is entered: InitLevelComponent as a return,
    // InitNextLevelComponent as a first visit. A return still becomes a first visit when the
    // recorded location differs, for example 3 in the records and 4 as the level's id.
    // ClearComponent runs before InitLevel, so the delayed calls and tweens that the new level
    // starts are not dropped with the old ones.
    template <class InitLevel>
    Steps LevelLoading() {
        return {
            Step<CloseUIComponent>(),
            SaveAndReset(),
            Step<CrateMainSaveWrapperComponent>(),
            Step<SaveWrapperMainComponent>(),
            Step<LevelLoaderComponent>(),
            Step<AwaitAssetsComponent>(),
            Step<ClearComponent>(),
            Step<RecalculateTemporaryOffersComponent>(),
            Step<InitLevel>(),
            Step<EndLoadingComponent>(),
            Step<LevelStartComponent>(),
        };
    }

    // The running level is reset without a save, so its state does not overwrite the one being
    // reloaded. The snapshot step comes first, while the level still has its scene name, and so it
    // does not prepare templates. At the end, EndLoadingComponent waits 90 frames and
    // PauseComponent another 120, 210 in all, before the game starts.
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
};

// The way into a live event, of whichever template.
class Event1Loader final : public ChainBuilder {
public:
    using ChainBuilder::ChainBuilder;

    Steps Build(const EventLoadingParams* params) {
        // Null params give an empty chain and an error in the log. Beyond this check they are
        // dereferenced freely.
        if (!params) {
            LogError("Error: Bad event loading params");
            return {};
        }
        // SaveAndReset runs while the wrapper of the place being left is still current, so its
        // progress does not end up in the event's save. The snapshot is read after the event's
        // saves are checked, so it reflects their outcome.
        return {
            Step<CloseUIComponent>(),
            SaveAndReset(),
            &Step<CreateEventSaveWrapperComponent>()->SetEventParams(*params),
            Step<SaveWrapperEventComponent>(),
            Step<UnloadLevelComponent>(),
            Step<ClearComponent>(),
            Step<ServerCheckEventSavesComponent>(),
            &Step<EventLoadSceneComponent>()->SetSceneName(params->SceneName),
            Step<SnapshotLoaderComponent>(),
            Step<EventPreloadUiComponent>(),
            Step<EventInitLogicComponent>(),
            Step<EndLoadingComponent>(),
            Step<LevelStartComponent>(),
        };
    }
};

// The way back to the reached location.
class LeaveEventLoader final : public ChainBuilder {
public:
    using ChainBuilder::ChainBuilder;

    Steps Build() {
        // The event is saved under its own wrapper first; only then does the main wrapper become
        // current again for the level that loads.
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
};

class LoadingChains final : public ILoadingChains {
public:
    // The builders are temporaries, but the returned pointers lead to steps of the scope and stay
    // good after the builder is gone. Only LoaderState::Event reads params, so the other states
    // may pass null.
    Steps BuildChain(LoaderState state, const EventLoadingParams* params) override {
        switch (state) {
        case LoaderState::GameLoading: return MainGameLoader(*_scope).GameLoading();
        case LoaderState::LevelLoading: return MainGameLoader(*_scope).LevelLoading<InitLevelComponent>();
        case LoaderState::NextLevelLoading: return MainGameLoader(*_scope).LevelLoading<InitNextLevelComponent>();
        case LoaderState::ReloadGame: return MainGameLoader(*_scope).ReloadGame();
        case LoaderState::Event: return Event1Loader(*_scope).Build(params);
        case LoaderState::LeaveEvent: return LeaveEventLoader(*_scope).Build();
        }
        // A value outside the listed states yields an empty chain.
        return {};
    }

private:
    Inject<Container> _scope{this};
};

// The fold calls BindSelf once for each type, from left to right: BindSteps<A, B> binds A and then
// B.
template <class... Step>
void BindSteps(Container& scope) {
    (scope.BindSelf<Step>(), ...);
}

} // namespace

// A step that is added to a chain above must be added to one of these lists as well, or the scope
// has no binding from which to resolve it.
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
    BindSteps<EventLoadSceneComponent, EventPreloadUiComponent, EventInitLogicComponent, EventLevelStartComponent>(
        scope);
    scope.Bind<LoadingChains>();
}

} // namespace tillside
