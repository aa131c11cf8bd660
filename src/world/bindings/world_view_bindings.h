#pragma once

namespace tillside {

class Container;

// The bubbles, bars, texts and effects that every kind of level shows over its world, with their pools.
void BindWorldViews(Container& scope);

} // namespace tillside
