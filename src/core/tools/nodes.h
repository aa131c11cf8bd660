#pragma once

#include "engine/scene/node.h"

#include <limits>

namespace tillside {

// The shift that keeps a popup at `targetPos` inside its parent: one that would stick out comes back to
// `bordersOffset` from that edge. All in the parent's units.
Vec2 GetOffsetToPos(const Node& window, Vec2 targetPos, Vec2 bordersOffset);

// Destroys the node, or takes the component off it, after that much game time.
void DestroyAfter(Node& node, float seconds);
void DestroyComponentAfter(Component& component, float seconds);

// Of a list of pointers to components, the one nearest to a place in the world: the last among equals, and null for
// an empty list.
template <class List>
typename List::value_type GetNearest(const List& items, Vec3 position) {
    typename List::value_type nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const auto& item : items) {
        if (const float distance = (item->GetNode().GetPosition() - position).SqrLength(); distance <= least) {
            least = distance;
            nearest = item;
        }
    }
    return nearest;
}

} // namespace tillside
