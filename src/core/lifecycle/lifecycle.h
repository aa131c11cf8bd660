#pragma once

#include "engine/base/object.h"

namespace tillside {

// What a system does, and when, is decided by which of these it implements. In every phase the project's systems come
// first, then the level's in binding order, then the components of the scene.

// Once, after the project scope is built and before the first loading chain.
class IInitProjectSystem : public virtual Object {
public:
    virtual void InitProjectSystem() = 0;
};

// Once a frame, while the game is neither loading nor paused.
class ITickableProjectSystem : public virtual Object {
public:
    virtual void Tick(float deltaTime) = 0;
};

// The first phase of a level: make params and progresses, and subscribe to others. The saves are loaded after it.
class IInitGameLogic : public virtual Object {
public:
    virtual void InitGameLogic() = 0;
};

// After the saves, only when a level is entered for the first time.
class IInitNewLevelLogic : public virtual Object {
public:
    virtual void InitNewLevelLogic() = 0;
};

// After the windows: take up the objects and views of the scene.
class IInitSceneObjects : public virtual Object {
public:
    virtual void InitSceneObjects() = 0;
};

// Once a frame from a level's first phase to its reset, whatever the game state. While paused the time is 0.
class ITickableSystem : public virtual Object {
public:
    virtual void Tick(float deltaTime) = 0;
};

// Before the level is left: drop its listeners and its state.
class IResetGameLogic : public virtual Object {
public:
    virtual void ResetGameLogic() = 0;
};

} // namespace tillside
