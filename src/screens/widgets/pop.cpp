/*
 * Restarts a node's scale from a given value and eases it to 1 with a slight overshoot.
 */
#include "screens/widgets/pop.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tillside {

void Pop(Node& node, PopStyle style) {
    Tweens::KillAllOf(node);
    node.SetScale(style.Scale);
    Tweens::Scale(node, 1, style.Seconds).SetEase(Ease::OutBack);
}

} // namespace tillside
