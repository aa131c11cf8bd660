/*
 * Passes the window's life cycle on to the groups of one tab and derives the tab's own visibility
 * from them. A redraw goes to the groups first and then shows the tab if one of them has offers;
 * opening, closing and ticks reach only groups that have offers. When a group reports that it has
 * gone, the tab tells the window once no active group is left.
 */
#include "store/window/main_store_group.h"

#include "engine/canvas/layout.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(MainStoreGroup);

namespace {

bool IsSwitchedOn(const BaseStoreWindowGroup* group) {
    return group->GetNode().IsActiveSelf();
}

} // namespace

bool MainStoreGroup::IsShown() const {
    return GetNode().IsActiveSelf();
}

void MainStoreGroup::SetRectSize(Vec2 size) {
    GetNode().SetSizeDelta(size);
}

void MainStoreGroup::ScrollTo(GameParamType type) {
    const auto group = std::ranges::find_if(
        _groups, [&](const BaseStoreWindowGroup* each) { return each->GetType() == type && IsSwitchedOn(each); });
    if (group == _groups.end())
        return;
    Node& content = _scrollRect->GetContent();
    // The sizes and positions read below are right only after a rebuild, as groups may have come
    // or gone since the last one.
    Layout::RebuildNow(content);
    const float overhang = content.GetSize().Y - _scrollRect->GetViewport().GetSize().Y;
    if (overhang < 0)
        return;
    const Node& target = (*group)->GetNode();
    // The distance from the content's top edge down to the group's top edge, with Y pointing up.
    // If the content is 1200 high and the viewport 800, the overhang is 400: a group at depth 250
    // scrolls to 250, one at 600 stops at 400.
    const float depth = content.GetRect().Max.Y - (target.GetLocalPosition().Y + target.GetRect().Max.Y);
    // Remaining momentum would otherwise carry the list away from the position set next.
    _scrollRect->StopMovement();
    content.SetAnchoredPosition({content.GetAnchoredPosition().X, std::min(overhang, depth)});
}

void MainStoreGroup::Init() {
    for (BaseStoreWindowGroup* group : _groups) {
        group->Init();
        // Subscribed after the group's Init, so a group that finds itself empty during Init does
        // not report it to the tab yet.
        group->OnDeActive.Add(this, &MainStoreGroup::OnChildGroupDeactivate);
    }
}

void MainStoreGroup::Redraw() {
    RedrawGroups();
    RedrawMainGroupState();
}

void MainStoreGroup::UpdateLocalization() {
    std::ranges::for_each(_groups, &BaseStoreWindowGroup::UpdateLocalization);
}

void MainStoreGroup::OnWindowOpen() {
    for (BaseStoreWindowGroup* group : _groups) {
        if (group->HasOffers())
            group->OnWindowOpen();
    }
}

void MainStoreGroup::OnWindowClose() {
    for (BaseStoreWindowGroup* group : _groups) {
        if (group->HasOffers())
            group->OnWindowClose();
    }
}

void MainStoreGroup::Tick(float deltaTime) {
    for (BaseStoreWindowGroup* group : _groups) {
        if (group->HasOffers())
            group->Tick(deltaTime);
    }
}

void MainStoreGroup::Clear() {
    std::ranges::for_each(_groups, &BaseStoreWindowGroup::Clear);
}

void MainStoreGroup::ResetGameLogic() {
    std::ranges::for_each(_groups, &BaseStoreWindowGroup::ResetGameLogic);
}

void MainStoreGroup::RedrawGroups() {
    std::ranges::for_each(_groups, &BaseStoreWindowGroup::Redraw);
}

void MainStoreGroup::RedrawMainGroupState() {
    SetActive(std::ranges::any_of(_groups, &BaseStoreWindowGroup::HasOffers));
}

void MainStoreGroup::OnChildGroupDeactivate() {
    if (std::ranges::none_of(_groups, IsSwitchedOn))
        OnMainGroupDeactivate(_groupType);
}

} // namespace tillside
