#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

#include <map>

namespace tillside {

class TaskCompleteFx;
class TaskCompleteFxFactory;
class TaskListItem;
class WindowsSystem;

// Keeps a sparkle on every card whose task waits to be claimed.
class TaskCompleteFxPlaySystem final : public IInitSceneObjects {
public:
    TaskCompleteFxPlaySystem();

    void InitSceneObjects() override;

private:
    void Redraw(TaskListItem& card);

    Inject<TaskCompleteFxFactory> _factory{this};
    Inject<WindowsSystem> _windows{this};

    std::map<const TaskListItem*, TaskCompleteFx*> _effects;
};

} // namespace tillside
