#pragma once

#include "core/loading/loader_state.h"
#include "engine/base/object.h"

namespace tillside {

class BaseComponent;

// Knows the steps of each kind of loading chain.
class ILoadingChains : public virtual Object {
public:
    // The steps in order, set up for this run. `params` is null unless an event is entered.
    virtual std::vector<BaseComponent*> BuildChain(LoaderState state, const EventLoadingParams* params) = 0;
};

} // namespace tillside
