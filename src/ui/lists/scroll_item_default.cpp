/*
 * Writes an entry's index as decimal text, and asks a list above it to focus on the item, doing
 * nothing when there is none.
 */
#include "ui/lists/scroll_item_default.h"

#include "ui/lists/dynamic_scroll_rect.h"

namespace tillside {

REGISTER_COMPONENT(ScrollItemDefault);

void ScrollItemDefault::FocusOnItem() {
    if (auto* scroll = GetNode().FindAbove<DynamicScrollRect>())
        scroll->StartFocus(*this);
}

void ScrollItemDefault::InitItemData(const ScrollItemData& data) {
    _text->SetText(std::to_string(data.Index));
}

} // namespace tillside
