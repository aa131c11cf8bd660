#pragma once

#include "core/vocabulary/game_param_type.h"
#include "engine/base/callback.h"

namespace tillside {

// The store, whose tabs are named by store groups. It refuses to open until the flag StoreOpened is set.
class IStoreWindow : public virtual Object {
public:
    // Selects a tab and scrolls to it. While the window is still opening, the scroll waits for that to end.
    virtual void FocusOnGroup(GameParamType type, bool withoutAnimation = false) = 0;
    // Only scrolls, and then calls back. Nothing happens for a tab that doesn't exist.
    virtual void FocusOnGroup(GameParamType type, Callback<> callback, bool withoutAnimation) = 0;
    // Brings one group of a tab to the top of its list.
    virtual void FocusStoreGroup(GameParamType mainGroupType, GameParamType type) = 0;

    // For windows that open over it.
    virtual void RedrawGroup(GameParamType groupType) = 0;
    virtual void ChangeSwipeListenerState(bool enabled) = 0;
};

} // namespace tillside
