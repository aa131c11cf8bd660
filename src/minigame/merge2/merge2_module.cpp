#include "minigame/merge2/merge2_module.h"

#include "core/scene/assets_inject_holder.h"
#include "engine/base/error.h"
#include "engine/container/container.h"
#include "minigame/merge2/drag_and_drop.h"
#include "minigame/merge2/merge2_spawn_system.h"
#include "minigame/merge2/merge2_task_system.h"
#include "minigame/merge2/merge2_tasks_logic_system.h"
#include "minigame/merge2/merge_slots_holder.h"
#include "minigame/merge2/merge_system.h"
#include "screens/hud/currency_window.h"
#include "screens/hud/main_window.h"

namespace tillside {

namespace {

// The window lies over the currency bar, which it shows the tickets in place of, and under the windows that queue.
void InsertWindow(Node& ui) {
    Node& window = ui.Instantiate("Merge2Window");
    for (const auto& child : ui.GetChildren()) {
        if (child->Get<ICurrencyWindow>()) {
            window.SetSiblingIndex(child->GetSiblingIndex() + 1);
            return;
        }
    }
}

void AddHudButton(Node& ui) {
    const auto* hud = ui.FindBelow<MainWindow>();
    Node* extras = hud ? hud->GetNode().FindNode("Bottom/BottomRow/Extras") : nullptr;
    if (!extras)
        throw Error("The HUD has no place for the merge board's button");
    extras->Instantiate("Merge2HudButton");
}

} // namespace

void BindMerge2(Container& scope, Node& levelUi) {
    const auto* holder = levelUi.FindBelow<AssetsInjectHolder>();
    Node& ui = holder ? holder->GetNode() : levelUi;
    InsertWindow(ui);
    AddHudButton(ui);

    // The board first: its cells are ready when the rules fill them.
    scope.BindComponent(*ui.FindBelow<MergeSlotsHolder>());
    scope.BindComponent(*ui.FindBelow<DragUiContainer>());
    scope.Bind<MergeSystem>();
    scope.Bind<Merge2SpawnSystem>();
    scope.Bind<Merge2TaskSystem>();
    scope.Bind<Merge2TasksLogicSystem>();
}

} // namespace tillside
