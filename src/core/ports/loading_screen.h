#pragma once

#include "core/loading/loader_state.h"
#include "engine/base/object.h"

namespace tillside {

// The screen that covers the game while a loading chain runs.
class ILoadingWindow : public virtual Object {
public:
    // `params` is null unless an event is entered, and lasts only for the call.
    virtual void StartLoading(LoaderState state, const EventLoadingParams* params) = 0;
    // The chain's progress and the present step's own, each from 0 to 1.
    virtual void UpdateProgress(float value, float stepProgress) = 0;
    virtual void EndLoading() = 0;
};

} // namespace tillside
