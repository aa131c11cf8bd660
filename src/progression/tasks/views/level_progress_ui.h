#pragma once

#include "core/scene/base_view.h"
#include "engine/container/inject.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"

namespace tillside {

class GameTaskSystem;
class LevelProgressMileStoneUi;
class LevelSystem;
class Slider;

// Before it, the one task of a location is only a bar that fills.
constexpr int FirstLevelWithTaskCards = 2;

// The bar of a location's tasks. It spans a few milestones at a time, which slide along as tasks are claimed.
class LevelProgressUi final : public BaseView {
public:
    LevelProgressUi();

    void Init() override;

    FIELDS(BaseView, _maxTasksInSameTime, _animTime)

private:
    void OnTaskSystemInit();

    // The milestones.
    int FindFirstMileStoneId() const;
    LevelProgressMileStoneUi* FindMileStone(int taskId) const;
    void RedrawTasks();
    void UpdateProgress();
    void MoveMileStonesHolder();

    // The fill.
    float GetFillAt(int taskId) const;
    Tween FillTo(float value);
    void RedrawFillProgress();

    int CountRows() const;
    int CountClaimed() const;
    float GetStep() const;
    bool HasMileStones() const;

    Inject<GameTaskSystem> _tasks{this};
    Inject<LevelSystem> _levels{this};

    Ref<Slider> _fill{this, "Bar"};
    Ref<Node> _holder{this, "MileStones"};
    // One more than the bar spans, to slide in.
    Refs<LevelProgressMileStoneUi> _mileStones{this, "MileStones"};
    int _maxTasksInSameTime = 0;
    float _animTime = 0.25f;

    // The index of the row that the first milestone shows.
    int _firstMileStoneId = 0;
    Tween _filling;
    Tween _sliding;
};

} // namespace tillside
