#include "screens/widgets/pop.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tillside {

void Pop(Node& node, float scale, float seconds) {
    Tweens::KillAllOf(node);
    node.SetScale(scale);
    Tweens::Scale(node, 1, seconds).SetEase(Ease::OutBack);
}

} // namespace tillside
