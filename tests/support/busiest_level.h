#pragma once

namespace tillside {

class Container;

// The last location, which has the most rooms and people.
int BusiestLevelId(Container& scope);
// Every room at its highest level.
void BuildEveryRoom(Container& level);
// And every upgrade of the location bought.
void BuildEverything(Container& level);

} // namespace tillside
