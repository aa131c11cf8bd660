#pragma once

#include "engine/canvas/scroll_view.h"
#include "store/window/store_window_group.h"

namespace tillside {

// One tab of the store: a list of groups that scrolls. It is shown while one of them has something to offer.
class MainStoreGroup : public BaseUIView {
public:
    // Its last group has gone. It stays shown itself until its next redraw.
    Event<GameParamType> OnMainGroupDeactivate;

    GameParamType GetGroupType() const { return _groupType; }
    bool IsShown() const;
    void SetRectSize(Vec2 size);
    // Brings a group to the top, or as near to it as the end of the list allows.
    void ScrollTo(GameParamType type);

    // Its life, led by the window.
    void Init();
    void Redraw();
    virtual void UpdateLocalization();
    void OnWindowOpen();
    void OnWindowClose();
    void Tick(float deltaTime);
    void Clear();
    void ResetGameLogic();

    FIELDS(BaseUIView, _groupType)

protected:
    virtual void RedrawGroups();
    virtual void RedrawMainGroupState();

private:
    void OnChildGroupDeactivate();

    Ref<ScrollView> _scrollRect{this, "List"};
    Refs<BaseStoreWindowGroup> _groups{this, "."};
    GameParamType _groupType = GameParamType::None;
};

} // namespace tillside
