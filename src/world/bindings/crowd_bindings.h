#pragma once

namespace tillside {

class Container;

// What moves about in every kind of level, each with its pools.

// The characters' views and behaviours. Who spawns them is the level's choice.
void BindCharacters(Container& scope);
// The passers-by and the cars.
void BindTraffic(Container& scope);

} // namespace tillside
