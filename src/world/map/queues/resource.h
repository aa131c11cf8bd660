#pragma once

#include "engine/base/object.h"

namespace tillside {

class CharacterView;
class PointView;

// A party that can stand in a queue. It does its own walking.
class IResource : public virtual Object {
public:
    // Walk to this point of the block, and reserve it.
    virtual void MoveToNextBlockPoint(PointView& point) = 0;
    // The party has been claimed out of its block.
    virtual void SetFreePoint() {}
};

// A party, and the character by which a second attempt to join is recognised.
struct ResourceOnItem {
    IResource* Resource = nullptr;
    const CharacterView* Character = nullptr;
};

} // namespace tillside
