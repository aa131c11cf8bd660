#pragma once

#include "engine/scene/component.h"

namespace tillside {

// The base of every view that stands in a level's scene or comes from a pool.
class BaseView : public Component {
public:
    // Hooks for whoever owns the view. Nothing calls them by itself, and an override need not call the base.
    virtual void Init() {}
    virtual void Reset() {}
};

} // namespace tillside
