#pragma once

namespace tillside {

class Container;

// Binds every loading step, and the ILoadingChains that puts them in order.
void BindLoadingChains(Container& scope);

} // namespace tillside
