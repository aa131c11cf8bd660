#pragma once

#include "engine/container/inject.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class GameResources;
class Image;
struct TaskConfig;

// One task on the location's bar: the picture of its reward, or a tick once that is claimed.
class LevelProgressMileStoneUi final : public BaseUIView {
public:
    LevelProgressMileStoneUi();

    void Init(const TaskConfig& row, bool completed);
    // The row that it was given last, also while it is hidden.
    const TaskConfig* GetTaskData() const { return _taskData; }

    void Show();
    void ShowCompleted() { ShowPart(true); }
    // Shrinks away.
    void Hide(float delay);

private:
    void ShowPart(bool completed);

    Inject<GameResources> _resources{this};

    Ref<Image> _icon{this, "Picture"};
    Ref<Node> _notCompleted{this, "NotCompleted"};
    Ref<Node> _completed{this, "Completed"};

    const TaskConfig* _taskData = nullptr;
    Tween _hiding;
};

} // namespace tillside
