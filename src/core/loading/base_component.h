#pragma once

#include "engine/base/event.h"
#include "engine/base/task.h"

namespace tillside {

// One step of a loading chain: it starts, does its work, and reports its end. Every chain that lists a step uses the
// same instance.
class BaseComponent : public virtual Object {
public:
    Event<> OnEnd;
    // The step's own progress, from 0 to 1.
    float ProgressValue = 0;

    virtual void Start() {}
    // An override does its work first and then calls this one.
    virtual void End() { OnEnd(); }

    // The name of its class.
    std::string GetName() const;

    // For the loading system. Run starts the step and reports a failure; after Abandon, work that is still going on
    // no longer ends the step.
    void Run();
    void Abandon() { ++_run; }

protected:
    // Ends the step when the work is done. Work that fails is reported, and the chain stops there.
    Task<> EndAfter(Task<> work);

private:
    void Report(const std::exception& failure) const;

    int _run = 0;
};

} // namespace tillside
