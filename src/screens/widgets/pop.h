#pragma once

namespace tillside {

class Node;

// Draws the eye to a node that has changed: it jumps to this scale and settles back. Any tween that it has ends.
void Pop(Node& node, float scale, float seconds);

} // namespace tillside
