#pragma once

#include "engine/base/object.h"

namespace tillside {

// Leads the player through scripted steps.
class ITutorial : public virtual Object {
public:
    // Starts from the first step at or after `stepId`, or waits its turn while another tutorial runs.
    virtual void StartTutorial(int tutorialId, int stepId) = 0;
    virtual void AddInQueue(int tutorialId, int stepId) = 0;
};

} // namespace tillside
