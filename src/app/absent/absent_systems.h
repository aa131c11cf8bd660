#pragma once

namespace tillside {

class Container;

// Do-nothing implementations for the ports of systems that the game doesn't have yet. Each goes when its system comes.
void BindAbsentProjectSystems(Container& scope);
void BindAbsentLevelSystems(Container& scope);

} // namespace tillside
