#pragma once

#include "engine/base/object.h"

namespace tillside {

class BaseButton;
class Node;

// The window with the level's task cards, as a tutorial sees it.
class ITaskListWindow : public virtual Object {
public:
    struct TaskCard {
        Node* Card = nullptr;
        BaseButton* Button = nullptr;
    };

    virtual void ShowTaskContainer() = 0;
    // By the id of the task's row; empty when no card shows it.
    virtual TaskCard GetTaskCard(int taskId) const = 0;
};

} // namespace tillside
