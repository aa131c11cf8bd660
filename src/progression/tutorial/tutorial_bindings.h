#pragma once

namespace tillside {

class Container;

// The tutorial engine with the actions that every level has. Its views come from the level's interface.
void BindTutorial(Container& scope);

} // namespace tillside
