#pragma once

#include "store/window/base_store_window.h"
#include "store/window/store_window_group.h"

namespace tillside {

// A small store without tabs: all its groups stand in one list.
class CompactStoreWindow : public BaseStoreWindow {
public:
    WINDOW(BaseStoreWindow)

    void Init() override;
    void UpdateLocalization() override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void ResetGameLogic() override;

protected:
    Refs<BaseStoreWindowGroup> _groups{this, "."};
};

// Sells currencies.
class CurrencyStoreWindow final : public CompactStoreWindow {
public:
    WINDOW(CompactStoreWindow)

    bool CanOpen(const WindowParams& params) override;
    void Tick(float deltaTime) override;
};

// Sells offline time.
class OfflineTimeStoreWindow final : public CompactStoreWindow {
public:
    WINDOW(CompactStoreWindow)
};

} // namespace tillside
