/*
 * Shows the claimed tasks of a location as a filling bar with a short window of milestones over
 * it. Nothing is drawn until the task system reports its save loaded; from then on its events
 * drive the redraws. A claim either slides the window by one step or just refills the bar,
 * depending on whether the first visible row changes. The fill is measured from the milestones'
 * positions, so they have to be placed before it is computed.
 */
#include "progression/tasks/views/level_progress_ui.h"

#include "core/loading/level_system.h"
#include "core/state/game_progress.h"
#include "engine/base/numbers.h"
#include "engine/canvas/slider.h"
#include "progression/tasks/game_task_system.h"
#include "progression/tasks/views/level_progress_mile_stone_ui.h"

#include <algorithm>

namespace tillside {

namespace {

// So many claimed milestones stay in sight before the bar begins to slide.
constexpr int ClaimedInSight = 2;
// As a share of the slide.
constexpr float HideDelay = 0.2f;

} // namespace

REGISTER_COMPONENT(LevelProgressUi);

LevelProgressUi::LevelProgressUi() = default;

void LevelProgressUi::Init() {
    _fill->SetValue(0);
    for (LevelProgressMileStoneUi* mileStone : _mileStones) {
        mileStone->SetActive(false);
        mileStone->GetNode().SetAnchors({0, 0.5f}, {0, 0.5f});
        // With the pivot on the right edge, a milestone's X is where it ends, which GetFillAt
        // relies on.
        mileStone->GetNode().SetPivot({1, 0.5f});
    }
    _tasks->OnSaveLoad.Add(this, &LevelProgressUi::OnTaskSystemInit);
}

void LevelProgressUi::OnTaskSystemInit() {
    _tasks->OnSaveLoad.Remove(this, &LevelProgressUi::OnTaskSystemInit);
    _firstMileStoneId = FindFirstMileStoneId();
    // The milestones go first, because the fill reads the positions and rows they get here.
    RedrawTasks();
    RedrawFillProgress();

    _tasks->GetProgress().UpdatedEvent.Add(this, &LevelProgressUi::UpdateProgress);
    _tasks->OnTasksCreated.Add(this, [this](GameTask&) { RedrawTasks(); });
    _tasks->OnTasksUpdate.Add(this, [this](GameTask&) { RedrawFillProgress(); });
}

int LevelProgressUi::FindFirstMileStoneId() const {
    // With 10 rows, 5 at a time and 4 claimed, the window starts at index 2. With 9 claimed, 7 is
    // cut to 5, so the last five rows stay in view. The inner max keeps the upper bound from going
    // below 0 when there are fewer rows than places.
    return std::clamp(CountClaimed() - ClaimedInSight, 0, std::max(CountRows() - _maxTasksInSameTime, 0));
}

LevelProgressMileStoneUi* LevelProgressUi::FindMileStone(int taskId) const {
    for (LevelProgressMileStoneUi* mileStone : _mileStones) {
        if (mileStone->GetTaskData() && mileStone->GetTaskData()->ID == taskId)
            return mileStone;
    }
    return nullptr;
}

void LevelProgressUi::RedrawTasks() {
    // The slide left the holder one step to the left; putting it back while the rows move on by
    // one leaves the picture unchanged.
    _holder->SetAnchoredPosition({0, _holder->GetAnchoredPosition().Y});
    for (int place = 0; LevelProgressMileStoneUi * mileStone : _mileStones) {
        const int rowIndex = _firstMileStoneId + place;
        // The comparison includes the limit itself, which fills the extra milestone waiting beyond
        // the bar's end.
        const bool isUsed = place <= _maxTasksInSameTime && rowIndex < CountRows();
        ++place;
        if (isUsed) {
            const TaskConfig& row = *_tasks->GetRows()[static_cast<size_t>(rowIndex)];
            // The place was already raised, so the first milestone ends one step in. On a bar 500
            // wide with 5 places they end at 100, 200 and so on, and the extra one at 600.
            mileStone->GetNode().SetAnchoredPosition({static_cast<float>(place) * GetStep(), 0});
            mileStone->Init(row, CountClaimed() >= row.ID);
        }
        // Init has made the milestone visible, so this has to come after it. One hidden here keeps
        // its row, which the fill still looks up.
        mileStone->SetActive(isUsed && HasMileStones());
    }
}

void LevelProgressUi::UpdateProgress() {
    const int before = std::exchange(_firstMileStoneId, FindFirstMileStoneId());
    _filling.Kill();
    _sliding.Kill();
    if (_firstMileStoneId > before)
        MoveMileStonesHolder();
    else
        RedrawFillProgress();
}

void LevelProgressUi::MoveMileStonesHolder() {
    const int claimed = CountClaimed();
    if (HasMileStones()) {
        _mileStones.front()->Hide(HideDelay * _animTime);
        if (LevelProgressMileStoneUi* reached = FindMileStone(claimed))
            reached->ShowCompleted();
    }

    // The milestone just reached ends up where the one before it stands now.
    _filling = FillTo(GetFillAt(claimed - 1));
    _sliding = Tweens::MoveAnchored(*_holder, {-GetStep(), _holder->GetAnchoredPosition().Y}, _animTime)
                   .SetEase(Ease::Linear)
                   .OnComplete({this, [this] {
                                    // Dropped before the redraws, so that RedrawFillProgress
                                    // doesn't take the slide for still running and return.
                                    _sliding = {};
                                    RedrawTasks();
                                    RedrawFillProgress();
                                }});
}

float LevelProgressUi::GetFillAt(int taskId) const {
    const LevelProgressMileStoneUi* mileStone = FindMileStone(taskId);
    if (!mileStone)
        return 0;
    // Without milestones the row counts as a full bar, so the fill follows the progress of the
    // single task directly.
    if (!HasMileStones())
        return 1;
    const Node& node = mileStone->GetNode();
    // Half the width is taken off the right edge to reach the middle: a milestone 40 wide that
    // ends at 200 on a bar of 500 gives 180 / 500 = 0.36.
    return (node.GetAnchoredPosition().X - node.GetSize().X / 2) / _holder->GetSize().X;
}

Tween LevelProgressUi::FillTo(float value) {
    const auto show = [this](float shown) { _fill->SetValue(shown); };
    return Tweens::Float(this, _fill->GetValue(), value, _animTime, show).SetEase(Ease::Linear);
}

void LevelProgressUi::RedrawFillProgress() {
    // The milestones are not where they will be, and the end of the slide comes back here.
    if (_sliding.IsPlaying())
        return;

    const int claimed = CountClaimed();
    float value = GetFillAt(claimed);
    // The next task moves the fill between two milestones: from 0.36 towards 0.56, half progress
    // gives 0.46. Without such a task the fill rests at the last claimed one.
    if (const GameTask* task = _tasks->GetTaskById(_levels->GetLevelId(), claimed + 1))
        value = Lerp(value, GetFillAt(claimed + 1), task->GetProgress());
    _filling.Kill();
    _filling = FillTo(value).OnComplete({this, &LevelProgressUi::RedrawTasks});
}

int LevelProgressUi::CountRows() const {
    return static_cast<int>(_tasks->GetRows().size());
}

int LevelProgressUi::CountClaimed() const {
    return ToInt(_tasks->GetProgress().GetCurrentValue());
}

float LevelProgressUi::GetStep() const {
    // Fewer rows than places spread over the whole bar: 3 rows on a width of 600 stand 200 apart.
    return _holder->GetSize().X / static_cast<float>(std::min(CountRows(), _maxTasksInSameTime));
}

bool LevelProgressUi::HasMileStones() const {
    return _levels->GetLevelId() >= FirstLevelWithTaskCards;
}

} // namespace tillside
