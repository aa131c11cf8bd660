/*
 * Passes the window's lifecycle calls on to the groups found below it, so that they are set up,
 * drawn, localised and cleared together with the window. Groups are redrawn before the base class
 * opens the window and cleared before it closes it.
 */
#include "store/side_windows/compact_store_windows.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(CurrencyStoreWindow);
REGISTER_COMPONENT(OfflineTimeStoreWindow);

void CompactStoreWindow::Init() {
    BaseStoreWindow::Init();
    // Runs after the base Init, which has by then given the cards their in-apps.
    std::ranges::for_each(_groups, &BaseStoreWindowGroup::Init);
}

void CompactStoreWindow::UpdateLocalization() {
    std::ranges::for_each(_groups, &BaseStoreWindowGroup::UpdateLocalization);
    BaseStoreWindow::UpdateLocalization();
}

void CompactStoreWindow::Open(const WindowParams& params) {
    std::ranges::for_each(_groups, &BaseStoreWindowGroup::Redraw);
    BaseStoreWindow::Open(params);
}

void CompactStoreWindow::Close() {
    std::ranges::for_each(_groups, &BaseStoreWindowGroup::Clear);
    BaseStoreWindow::Close();
}

void CompactStoreWindow::ResetGameLogic() {
    std::ranges::for_each(_groups, &BaseStoreWindowGroup::ResetGameLogic);
}

bool CurrencyStoreWindow::CanOpen(const WindowParams& params) {
    // An open window refuses to open again, so its groups aren't redrawn under the player.
    return IsClosed() && CompactStoreWindow::CanOpen(params);
}

void CurrencyStoreWindow::Tick(float deltaTime) {
    for (BaseStoreWindowGroup* group : _groups)
        group->Tick(deltaTime);
    CompactStoreWindow::Tick(deltaTime);
}

} // namespace tillside
