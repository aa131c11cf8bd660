/*
 * Leads a level's systems through their phases, loads their saves, ticks them and takes them down
 * again. Each phase resolves the systems bound to its interface and calls them one by one under
 * Guarded, which reports an exception and lets the next one run. The list of tickable systems is
 * the shared state: InitGameLogic fills it, Update walks it, and ResetGameLogic empties it, which
 * also ends IsRunning.
 */
#include "store/level/base_level_installer.h"

#include "core/lifecycle/exception_reports.h"
#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/base/log.h"
#include "engine/container/pool.h"
#include "engine/frame/time.h"
#include "online/saves/save_system.h"
#include "store/purchases/in_app_reward_system.h"
#include "store/purchases/in_app_system.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/toasts/text_message_ui.h"
#include "ui/windows/register_windows.h"
#include "ui/windows/windows_system.h"
#include "world/views/bubbles/resource_bubbles.h"

namespace tillside {
namespace {

// `text` gets the name of the culprit's class and the failure.
template <class Work>
void Guarded(const Object& culprit, ExceptionType type, std::string_view text, Work work) {
    // Catches what derives from std::exception; anything else thrown passes through and breaks off
    // the phase.
    try {
        work();
    } catch (const std::exception& failure) {
        // The format is checked at run time, so `text` must be valid for two arguments. The typeid
        // of a reference gives the class of the actual object, not of the interface.
        ExceptionReports::SendExceptionToServer(
            type, fmt::format(fmt::runtime(text), TypeName(typeid(culprit)), failure.what()));
    }
}

template <class Phase>
void RunPhase(Container& scope, void (Phase::*enter)(), ExceptionType type) {
    for (Phase* system : scope.ResolveAll<Phase>())
        Guarded(*system, type, "{0} || Failed with exception: {1}", [&] { (system->*enter)(); });
}

} // namespace

BaseLevelInstaller::BaseLevelInstaller() = default;

void BaseLevelInstaller::InstallBindings(Container& scope) {
    scope.Bind<ResourceBubbleFactory>();
    scope.BindSelf<ViewPool<ResourceBubbleUI>>(10, "ResourceBubbleUI", "ResourceBubbles");
    scope.BindSelf<TextMessageFactory>();
    scope.BindSelf<ViewPool<TextMessageUI>>(10, "TextMessageUI", "Messages");
}

void BaseLevelInstaller::Initialize() {
    _saves->SetLevelContainer(_scope.Get());
}

void BaseLevelInstaller::InitGameLogic() {
    // Filled before the phase runs, so IsRunning already holds inside the systems' own
    // InitGameLogic if there is anything to tick.
    _tickSystems = _scope->ResolveAll<ITickableSystem>();
    RunPhase(*_scope, &IInitGameLogic::InitGameLogic, ExceptionType::InitGameLogicExc);
}

ILoadSystem* BaseLevelInstaller::LoadSystems(bool clearData) {
    for (ILoadSystem* system : _scope->ResolveAll<ILoadSystem>()) {
        // Starts as true, so a system that throws in Load is reported and the loading goes on. An
        // answer of false is what stops it.
        bool goOn = true;
        Guarded(*system, ExceptionType::SaveLoadException, "{0} || LoadSaveFailed with exception: {1}",
                [&] { goOn = system->Load(clearData); });
        if (!goOn)
            return system;
    }
    return nullptr;
}

void BaseLevelInstaller::LoadSystemsOrWipeSave(bool clearData) {
    if (ILoadSystem* refused = LoadSystems(clearData)) {
        LogError("System [{0}] is not loaded", TypeName(typeid(*refused)));
        _saves->DeleteSave();
    }
}

void BaseLevelInstaller::InitNewLevelLogic() {
    RunPhase(*_scope, &IInitNewLevelLogic::InitNewLevelLogic, ExceptionType::InitNewLevelLogicExc);
}

void BaseLevelInstaller::InitLevelUI() {
    RegisterWindows(*_windows, GetNode());
}

void BaseLevelInstaller::InitSceneObjects() {
    RunPhase(*_scope, &IInitSceneObjects::InitSceneObjects, ExceptionType::InitSceneObjectsExc);
}

void BaseLevelInstaller::OpenLevelUI() {
    _windows->OpenStartWindows();
}

// Ticking stops first, then the systems reset, then the windows. A window leaves the window system
// even if its reset failed, because Guarded has caught the exception by then.
void BaseLevelInstaller::ResetGameLogic() {
    // The scene stays for a few more frames, but its params are about to be released.
    _tickSystems.clear();

    RunPhase(*_scope, &IResetGameLogic::ResetGameLogic, ExceptionType::ResetGameLogicExc);
    for (BaseWindow* window : GetNode().FindAllBelow<BaseWindow>()) {
        Guarded(*window, ExceptionType::ResetLevelUiExc, "{0} || Failed resetLogic in window with exception: {1}",
                [&] { window->ResetGameLogic(); });
        _windows->RemoveWindow(*window);
    }
    _windows->ResetGameLogic();
    _scope->Resolve<ResourceBubbleFactory>().ResetBeforeLoadLevel();
}

bool BaseLevelInstaller::IsPaymentUnderWay() const {
    // Either system may be unbound, which counts as no payment. Both are asked, since goods can
    // still be on their way when no purchase is running.
    return (_inApps && _inApps->IsPurchasingNow()) || (_inAppRewards && _inAppRewards->IsGranting());
}

// The size is read anew on each pass, so a Tick that leads to ResetGameLogic empties the list and
// ends the loop. Iterators held across the calls would be invalid then.
void BaseLevelInstaller::Update() {
    const float deltaTime = Time::Delta();
    // By index, since a system may start the chain that resets the level.
    for (size_t index = 0; index < _tickSystems.size(); ++index)
        _tickSystems[index]->Tick(deltaTime);
}

} // namespace tillside
