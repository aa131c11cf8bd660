#pragma once

#include "core/scene/base_view.h"
#include "engine/scene/fields.h"

namespace tillside {

class PointView;

// A place in the level that is either locked or built, with a look for each and points that work only when built.
class BaseItemView : public BaseView {
public:
    int GetItemId() const { return _itemId; }
    bool IsUnlocked() const { return _isUnlocked; }

    // It starts locked.
    void Init() override;
    virtual void Unlock();
    void Lock();
    // Only the look.
    void Show() { ShowBuilt(true); }
    void Hide() { ShowBuilt(false); }

    // What a tap on it does.
    void ClickItem() { ResultClickItem(); }
    virtual void ResultClickItem() {}

    FIELDS(BaseView, _itemId)

protected:
    void MarkUnlocked() { _isUnlocked = true; }

private:
    void ShowBuilt(bool built);

    int _itemId = 0;
    OptionalRef<Node> _active{this, "Built"};
    OptionalRef<Node> _inactive{this, "Unbuilt"};
    std::vector<PointView*> _points;
    bool _isUnlocked = false;
};

} // namespace tillside
