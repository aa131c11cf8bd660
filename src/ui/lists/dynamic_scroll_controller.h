#pragma once

#include "ui/lists/dynamic_scroll_rect.h"

namespace tillside {

// Stands beside a DynamicScrollRect, and gives a window both halves of the list.
class DynamicScrollController final : public BaseView {
public:
    void Init() override;

    DynamicScrollRect& GetScrollRect() const { return *_scrollRect; }
    ScrollContent& GetScrollContent() const { return _scrollRect->GetScrollContent(); }

private:
    Ref<DynamicScrollRect> _scrollRect{this, "."};
};

} // namespace tillside
