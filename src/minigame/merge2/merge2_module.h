#pragma once

namespace tillside {

class Container;
class Node;

// Puts the merge board into a level: its window on the level's interface, below `levelUi`, a button on the HUD that
// opens it, and its systems in the level's scope. Called while the level's scene is being installed.
void BindMerge2(Container& scope, Node& levelUi);

} // namespace tillside
