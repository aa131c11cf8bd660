#pragma once

#include "core/vocabulary/task_action.h"
#include "engine/container/inject.h"

namespace tillside {

class GameFlags;
class IInAppSystem;
class ITutorial;
class WindowsSystem;
struct TaskConfig;

// Carries out the actions of task rows. They name flags by number, and an offer that they start is shown at once.
class TaskActionRunner final : public Object {
public:
    TaskActionRunner();

    // One of the row's three actions, which share its parameters. A number that doesn't read is 0.
    void RunTaskAction(const TaskConfig& row, TaskAction action);

private:
    void StartTutorial(int tutorialId, int stepId);
    void ShowOffer(int offerId);

    Inject<ITutorial> _tutorial{this};
    Inject<GameFlags> _flags{this};
    Inject<IInAppSystem> _inApps{this};
    Inject<WindowsSystem> _windows{this};
};

} // namespace tillside
