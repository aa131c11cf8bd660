#pragma once

#include "core/vocabulary/task_action.h"
#include "engine/base/object.h"

#include <string>
#include <vector>

namespace tillside {

// Carries out the action that a balance row names.
class IActionsResponseSystem : public virtual Object {
public:
    virtual void DoAction(TaskAction actionType, const std::vector<std::string>& args) = 0;
};

} // namespace tillside
