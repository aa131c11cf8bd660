#pragma once

namespace tillside {

class Container;

// Do-nothing implementations for the ports of systems that the game doesn't have yet. Each goes when its system comes.
// They go into the project's scope: a level finds there the absent ones of the systems that it doesn't bind, whatever
// its kind, and one that binds the real system hides the absent one.
void BindAbsentLevelSystems(Container& scope);

} // namespace tillside
