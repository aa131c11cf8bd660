/*
 * Prepares the list by initialising its content, which hides the reference item.
 */
#include "ui/lists/dynamic_scroll_controller.h"

namespace tillside {

REGISTER_COMPONENT(DynamicScrollController);

void DynamicScrollController::Init() {
    GetScrollContent().Init();
}

} // namespace tillside
