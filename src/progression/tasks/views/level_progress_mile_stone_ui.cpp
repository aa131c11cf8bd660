/*
 * Draws one milestone from a task row and shrinks it out of sight on request. Init ends in Show,
 * which restores full scale and activity, so a milestone that Hide shrank can be given another
 * row. The row is kept by address and has to outlive its use here.
 */
#include "progression/tasks/views/level_progress_mile_stone_ui.h"

#include "core/balance/rows/task_rows.h"
#include "core/resources/game_resources.h"
#include "engine/graphics/image.h"

namespace tillside {

namespace {

constexpr float HideSeconds = 0.25f;

} // namespace

REGISTER_COMPONENT(LevelProgressMileStoneUi);

LevelProgressMileStoneUi::LevelProgressMileStoneUi() = default;

void LevelProgressMileStoneUi::Init(const TaskConfig& row, bool completed) {
    _taskData = &row;
    _icon->SetSprite(_resources->GetSprite(row.RewardSprite));
    ShowPart(completed);
    Show();
}

void LevelProgressMileStoneUi::Show() {
    // A shrink still under way would go on after this and deactivate the node at its end.
    _hiding.Kill();
    GetNode().SetScale(1);
    SetActive(true);
}

void LevelProgressMileStoneUi::Hide(float delay) {
    _hiding.Kill();
    _hiding =
        Tweens::Scale(GetNode(), 0, HideSeconds).SetDelay(delay).SetEase(Ease::InBack).OnComplete({this, [this] {
                                                                                                       SetActive(false);
                                                                                                   }});
}

void LevelProgressMileStoneUi::ShowPart(bool completed) {
    _notCompleted->SetActive(!completed);
    _completed->SetActive(completed);
}

} // namespace tillside
