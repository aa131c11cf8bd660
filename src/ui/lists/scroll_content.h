#pragma once

#include "core/scene/base_view.h"
#include "engine/base/event.h"
#include "engine/canvas/axis.h"
#include "ui/lists/scroll_item.h"

#include <deque>

namespace tillside {

class DynamicScrollRect;

// The entries of a recycling list on a grid of equal cells, and the few views that show those near the viewport. The
// views are copies of the ScrollItem that is authored below it. A "line" is a row, or in a horizontal list a column.
class ScrollContent final : public BaseView {
public:
    using Entries = std::vector<std::unique_ptr<ScrollItemData>>;

    Event<> OnInitialiseFinished;
    Callback<ScrollItem&> OnItemInstantiated;
    Callback<ScrollItem&> OnItemActivated;
    Callback<ScrollItem&> OnItemDeactivated;

    // Hides the reference item.
    void Init() override;

    // Shows the first of these entries in place of what was there. DynamicScrollRect::ResetContent goes with it.
    void InitScrollContent(Entries entries);
    template <std::derived_from<ScrollItemData> Data>
    void InitScrollContent(const std::vector<Data>& entries) {
        Entries copies;
        for (const Data& entry : entries)
            copies.push_back(std::make_unique<Data>(entry));
        InitScrollContent(std::move(copies));
    }
    void ClearContent();

    const Entries& GetDatum() const { return _datum; }
    // A run of entries without gaps, in their order.
    const std::deque<Handle<ScrollItem>>& GetActivatedItems() const { return _activatedItems; }
    DynamicScrollRect& GetDynamicScrollRect() const;

    // The grid. An item's position is its upper left corner; while nothing is shown, the first and last are at zero.
    Vec2 GetSpacing() const { return _spacing; }
    Vec2 GetItemSize() { return GetReferenceItem().GetNode().GetSize(); }
    Vec2 GetFirstItemPos() const;
    Vec2 GetLastItemPos() const;
    // Whether the item is in the list's very last line.
    bool AtTheEndOfContent(const ScrollItem& item) const;

    // One line at either end.
    bool CanAddNewItemIntoHead() const;
    bool CanAddNewItemIntoTail() const;
    void AddIntoHead();
    void AddIntoTail();
    void DeleteFromHead();
    void DeleteFromTail();

    FIELDS(BaseView, _spacing, _fillContent, _fixedItemCount)

private:
    ScrollItem& GetReferenceItem();
    Axis GetAxis() const;
    int CountItemsPerLine();
    int CountInitialLines();
    int LineOf(const ScrollItem& item) const { return item.GetIndex() / _fixedItemCount; }

    void ActivateItem(int index);
    ScrollItem& TakeItem();
    void DeactivateItem(ScrollItem& item);

    Vec2 _spacing;
    // As many items to a line as fit, in place of the fixed count.
    bool _fillContent = false;
    int _fixedItemCount = 1;

    Handle<ScrollItem> _referenceItem;
    std::deque<Handle<ScrollItem>> _activatedItems;
    std::deque<Handle<ScrollItem>> _deactivatedItems;
    Entries _datum;
};

} // namespace tillside
