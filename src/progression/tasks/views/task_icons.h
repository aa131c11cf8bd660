#pragma once

#include "engine/container/inject.h"
#include "engine/graphics/sprite.h"

namespace tillside {

class GameResources;
class GameTask;
class IItemsFactory;

// Finds the picture of a task.
class BaseGameTaskLoadingIconSystem : public Object {
public:
    BaseGameTaskLoadingIconSystem();

    // A task about a room shows its product, or nothing when the level has no such room.
    virtual Sprite GetTaskIcon(const GameTask& task) const;

private:
    Inject<GameResources> _resources{this};
    Inject<IItemsFactory> _items{this};
};

} // namespace tillside
