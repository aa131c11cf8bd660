#pragma once

namespace tillside {

// What in the interface can hold the pointer.
enum class DragBlocker { Button = 1, Scroll = 2 };

// Keeps the world from being dragged while the interface has the pointer.
class DragBlock {
public:
    static bool IsBlocked();

    // A blocker that repeats itself changes nothing. One that lets go lifts the block, even if others still hold on.
    static void ChangeDragBlock(bool blocked, DragBlocker blocker);
    // Sets the block itself, whoever holds on.
    static void SetBlocked(bool blocked);

    // True once after a blocker has let go: the world's scroll must then start afresh.
    static bool TakeScrollReset();
};

} // namespace tillside
