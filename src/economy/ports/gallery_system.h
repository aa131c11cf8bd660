#pragma once

#include "core/balance/rows/asset_rows.h"
#include "engine/base/object.h"

#include <vector>

namespace tillside {

// Keeps the player's photos.
class IGallerySystem : public virtual Object {
public:
    // The photos that the level has, in table order.
    virtual const std::vector<PhotoConfig>& GetAllAvailablePhotos() const = 0;
    virtual void UnlockGalleryItem(int id) = 0;
    virtual bool IsGalleryItemUnlocked(int id) const = 0;
};

} // namespace tillside
