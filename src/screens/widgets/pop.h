#pragma once

namespace tillside {

class Node;

struct PopStyle {
    float Scale;
    float Seconds;
};

// Draws the eye to a node that has changed: it jumps to a scale and settles back. Any tween that it has ends.
void Pop(Node& node, PopStyle style);

} // namespace tillside
