#pragma once

#include "engine/scene/node.h"

namespace tillside {

// Rows, columns, grids and fitters are laid out at the end of a frame in which something in them changed.
class Layout {
public:
    // What the node would like as its size has changed, such as its text.
    static void Invalidate(Node& node);
    // For code that must read the sizes at once.
    static void RebuildNow(Node& node);

    // For the frame loop.
    static void RebuildInvalid();
};

} // namespace tillside
