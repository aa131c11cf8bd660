#include "app/loading/level_steps.h"

#include "core/lifecycle/exception_reports.h"
#include "core/loading/level_system.h"
#include "core/loading/scene_system.h"
#include "core/scene/scene_context.h"
#include "core/state/game_param_factory.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/frame/wait.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "online/ports/system_windows.h"
#include "online/saves/save_system.h"
#include "store/level/base_level_installer.h"
#include "ui/views/level_ui.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

BaseLevelInstaller* FindInstaller(const LevelSystem& levels) {
    const Node* root = levels.GetSceneRoot();
    return root ? root->FindBelow<BaseLevelInstaller>() : nullptr;
}

} // namespace

void LevelLoaderComponent::Prepare() {
    FinishPreparing();
    std::string path;
    try {
        path = SceneSystem::PathOf(Use<LevelSystem>().GetReachedSceneName());
    } catch (const Error&) {
        // The loading itself reports it.
        return;
    }
    _preparing = std::async(std::launch::async, [&templates = Templates::Current(), path = std::move(path)] {
        const Element& scene = templates.GetFile(path);
        for (const std::string& name : LevelUI::TemplatesNamedIn(scene))
            templates.Get(name);
    });
}

// What the preparing thread could not write out is written out, and its fault reported, when the loading needs it.
void LevelLoaderComponent::FinishPreparing() {
    if (!_preparing.valid())
        return;
    try {
        _preparing.get();
    } catch (const std::exception&) {
    }
}

Task<> LevelLoaderComponent::Load() {
    // No thread but this one reads the content while the level loads.
    FinishPreparing();
    auto& levels = Use<LevelSystem>();
    ProgressValue = 0.2f;
    co_await levels.LoadLevel();
    ProgressValue = 0.5f;
    Announce();
    if (auto* context = levels.GetSceneRoot()->Get<SceneContext>())
        co_await context->Initialize(Use<Container>());
    ProgressValue = 0.7f;
}

void LevelPhasesStep::EnterLevel(Visit visit) {
    BaseLevelInstaller* installer = FindInstaller(Use<LevelSystem>());
    if (!installer)
        throw Error("The scene {} has no level installer", Use<LevelSystem>().GetSceneName());

    if (RecordArrival())
        visit = Visit::First;

    installer->InitGameLogic();
    installer->LoadSave(visit == Visit::First);
    if (visit == Visit::First)
        installer->InitNewLevelLogic();
    installer->InitLevelUI();
    installer->InitSceneObjects();
    installer->OpenLevelUI();

    // A level that is only half loaded must not replace the save that it came from.
    if (ExceptionReports::HasReported())
        return;
    auto& saves = Use<ISaveSystem>();
    saves.SetActive(true);
    if (visit == Visit::First)
        saves.SaveLevelEntry();
    else
        saves.Save();
}

// The save before a move has the next location's id beside the last one's records. If the game ends before the save
// after it is stored, the next start must finish the move.
bool LevelPhasesStep::RecordArrival() {
    const int levelId = Use<LevelSystem>().GetLevelId();
    GameParam& lastEntered = Use<GameParamFactory>().CreateParam(GameParamOwnerType::LevelSystem, GameParamType::Level,
                                                                 levelId, {.Global = true});
    const bool hasMoved = lastEntered.GetIntValue() != levelId;
    lastEntered.SetValue(levelId);
    return hasMoved;
}

void InitLevelComponent::Start() {
    EnterLevel(Visit::Return);
    Announce();
    End();
}

void InitNextLevelComponent::Start() {
    EnterLevel(Visit::First);
    End();
}

ResetBeforeLoadComponent& ResetBeforeLoadComponent::SetSaveBeforeReset(bool isSaveNeeded) {
    _isSaveNeeded = isSaveNeeded;
    return *this;
}

Task<> ResetBeforeLoadComponent::WaitForPayment() {
    const Handle<BaseLevelInstaller> installer = FindInstaller(Use<LevelSystem>());
    BaseWindow* question = Use<WindowsSystem>().GetBaseWindow<ConfirmPurchaseWindow>();
    // Nobody could answer it behind the loading window, and the chain would cut its close animation short for good.
    const auto dismissQuestion = [question] {
        if (question && !question->IsClosed())
            question->ForceClose();
    };
    dismissQuestion();
    while (installer && installer->IsPaymentUnderWay()) {
        co_await NextFrame();
        dismissQuestion();
    }
}

Task<> ResetBeforeLoadComponent::Reset() {
    co_await WaitForPayment();
    auto& saves = Use<ISaveSystem>();
    if (_isSaveNeeded) {
        saves.Save();
        saves.SaveToCloud();
    }
    saves.SetActive(false);
    if (BaseLevelInstaller* installer = FindInstaller(Use<LevelSystem>()))
        installer->ResetGameLogic();
    co_await NextFrame();
}

void UnloadLevelComponent::Start() {
    const Task<> unloading = Use<LevelSystem>().UnloadLevel();
    LogInfo("AsyncUnloading 0");
    EndAfter(unloading);
}

} // namespace tillside
