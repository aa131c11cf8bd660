#pragma once

#include "engine/base/object.h"

namespace tillside {

// The touch input of the world, whose scrolling stops when a window opens.
class ITouchInput : public virtual Object {
public:
    virtual void StopScroll() = 0;
};

} // namespace tillside
