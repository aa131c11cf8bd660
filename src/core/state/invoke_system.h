#pragma once

#include "engine/base/callback.h"

namespace tillside {

// A delay in game time.
struct Seconds {
    constexpr explicit Seconds(float value) : Value(value) {}
    float Value;
};

// A delay in passes of the scheduler.
struct Frames {
    constexpr explicit Frames(int count) : Count(count) {}
    int Count;
};

using InvokeCallback = Callback<>;

// Calls things later, unless their owner has gone by then. The calls stand still while the game loads or is paused.
//     InvokeSystem::StartInvoke({this, &Door::Close}, Seconds(0.5f));
//
// A call that another one schedules is counted down in that same pass, so a call must never schedule itself for the
// next frame: it would run for ever.
class InvokeSystem {
public:
    // With `checkExisting`, nothing is added when the owner has any call waiting.
    static void StartInvoke(InvokeCallback method, Seconds delay, bool checkExisting = false);
    static void StartInvoke(InvokeCallback method, Frames delay, bool checkExisting = false);
    static void NextFrame(InvokeCallback method, bool checkExisting = false);
    // Whether the owner of `method` has any call waiting.
    static bool IsExisting(const InvokeCallback& method);

    // Takes back the earliest call of this owner and method, or all of them. An owner's lambdas count as one method.
    static void CancelInvoke(const InvokeCallback& method, bool all = false);
    static void Clear();

    // The one call that counts only while the game loads or is paused. It replaces the one before, and outlasts Clear.
    static void StartExternalInvoke(InvokeCallback method, Frames delay);

    // For the frame loop: the first in play, the second otherwise. A call that throws is logged, and the others go on.
    static void Tick(float deltaTime);
    static void ForceTick();
};

} // namespace tillside
