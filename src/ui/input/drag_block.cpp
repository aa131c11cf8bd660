/*
 * Keeps one block flag for the whole app, next to the set of blockers and a pending scroll reset.
 * ChangeDragBlock works on all three, SetBlocked on the flag alone, and TakeScrollReset reads and
 * clears the reset.
 */
#include "ui/input/drag_block.h"

#include "engine/base/app_state.h"

#include <set>
#include <utility>

namespace tillside {
namespace {

struct DragBlockState {
    std::set<DragBlocker> Blockers;
    bool Blocked = false;
    bool ScrollResetRequired = false;
};

} // namespace

bool DragBlock::IsBlocked() {
    return AppState<DragBlockState>().Blocked;
}

void DragBlock::ChangeDragBlock(bool blocked, DragBlocker blocker) {
    auto& state = AppState<DragBlockState>();
    // A release by a blocker that is not in the set also ends here, so it neither lifts the block
    // nor requests a scroll reset.
    if (state.Blockers.contains(blocker) == blocked)
        return;
    if (blocked) {
        state.Blockers.insert(blocker);
    } else {
        state.Blockers.erase(blocker);
        state.ScrollResetRequired = true;
    }
    state.Blocked = blocked;
}

void DragBlock::SetBlocked(bool blocked) {
    // Blockers stays as it is, so one that is still listed must let go before ChangeDragBlock
    // accepts a new block from it.
    AppState<DragBlockState>().Blocked = blocked;
}

bool DragBlock::TakeScrollReset() {
    return std::exchange(AppState<DragBlockState>().ScrollResetRequired, false);
}

} // namespace tillside
