#pragma once

namespace tillside {

class Container;

// What the tutorial of any kind of level acts with: its pointer, its focus, and the actions that every level has. The
// tutorial itself is the level's own, bound before them; the views come from the level's interface.
void BindTutorialActions(Container& scope);

} // namespace tillside
