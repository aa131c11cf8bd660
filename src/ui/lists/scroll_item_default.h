#pragma once

#include "engine/text/text.h"
#include "ui/lists/scroll_item.h"

namespace tillside {

// The plainest item: it writes its entry's index into its "Label".
class ScrollItemDefault final : public ScrollItemOf<ScrollItemData> {
public:
    void FocusOnItem();

private:
    void InitItemData(const ScrollItemData& data) override;

    Ref<Text> _text{this, "Label"};
};

} // namespace tillside
