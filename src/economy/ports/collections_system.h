#pragma once

#include "engine/base/object.h"

namespace tillside {

// Keeps the sets of photos that are earned by playing.
class ICollectionsSystem : public virtual Object {
public:
    static constexpr int AllCollections = 0;

    // The rewards that the player has yet to look at.
    virtual int GetNotSeenItemsCount(int collectionId) const = 0;
    // Finishes a collection outright; nothing for an unknown id.
    virtual void FinishCollectionByInApp(int id) = 0;
};

} // namespace tillside
