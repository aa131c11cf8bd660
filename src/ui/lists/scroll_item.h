#pragma once

#include "ui/views/base_ui_view.h"

namespace tillside {

// One entry of a recycling list. A list derives its own kind.
struct ScrollItemData {
    explicit ScrollItemData(int index = 0) : Index(index) {}
    ScrollItemData(const ScrollItemData&) = default;
    ScrollItemData& operator=(const ScrollItemData&) = default;
    virtual ~ScrollItemData() = default;

    int Index;
};

struct GridIndex {
    int Column = 0;
    int Row = 0;

    bool operator==(const GridIndex&) const = default;
};

// A view of a recycling list, which shows one entry after another.
class ScrollItem : public BaseUIView {
public:
    // The place in the list of the entry that it shows.
    int GetIndex() const { return _index; }
    GridIndex GetGridIndex() const { return _gridIndex; }

    // For ScrollContent.
    void InitItem(int index, GridIndex gridIndex, const ScrollItemData& data);
    void Activated();
    void Deactivated();

protected:
    virtual void ShowEntry(const ScrollItemData& data) = 0;
    virtual void ActivatedCustomActions() {}
    virtual void DeactivatedCustomActions() {}

private:
    int _index = 0;
    GridIndex _gridIndex;
};

// A view for entries of one kind; it ignores any other.
template <class Data>
class ScrollItemOf : public ScrollItem {
protected:
    // `data` lives until the list is given other entries.
    virtual void InitItemData(const Data& /*data*/) {}

private:
    void ShowEntry(const ScrollItemData& data) final {
        if (const auto* own = dynamic_cast<const Data*>(&data))
            InitItemData(*own);
    }
};

} // namespace tillside
