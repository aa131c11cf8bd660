#pragma once

#include "engine/base/object.h"

namespace tillside {

// Keeps the player's photos.
class IGallerySystem : public virtual Object {
public:
    virtual void UnlockGalleryItem(int id) = 0;
};

} // namespace tillside
