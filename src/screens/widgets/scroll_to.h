#pragma once

#include "engine/tween/tween.h"

namespace tillside {

class Node;
class ScrollView;

// Glides an upright list until this child of its content stands `headroom` below the top, as far as its ends allow.
Tween ScrollTo(ScrollView& list, const Node& entry, float headroom);

} // namespace tillside
