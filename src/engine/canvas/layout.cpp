#include "engine/canvas/layout.h"

#include "engine/base/app_state.h"
#include "engine/base/scope_exit.h"
#include "engine/canvas/layout_group.h"
#include "engine/graphics/graphic.h"

#include <algorithm>
#include <utility>

namespace tillside {

REGISTER_COMPONENT(LayoutItem);
REGISTER_COMPONENT(AspectFitter);

namespace {

struct LayoutQueue {
    std::vector<Handle<Node>> Invalid;
    // The subtree being laid out, whose changes are the layout's own doing.
    const Node* Rebuilding = nullptr;
};

LayoutGroup* GroupOf(const Node* node) {
    LayoutGroup* group = node ? node->Get<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() ? group : nullptr;
}

bool IsPlacedByParent(Node& node) {
    return GroupOf(node.GetParent()) && !LayoutItem::Of(node).IsIgnored();
}

bool DependsOnContent(Node& node) {
    LayoutItem* item = node.Get<LayoutItem>();
    return item && std::ranges::any_of(BothAxes,
                                       [item](Axis axis) { return item->FitsContent(axis) || item->Stretches(axis); });
}

// The highest node whose layout a change in this one can reach.
Node& FindRoot(Node& node) {
    Node* root = &node;
    while (IsPlacedByParent(*root) && DependsOnContent(*root))
        root = root->GetParent();
    return *root;
}

Node& FindOutermostLayout(Node& node) {
    Node* outermost = &node;
    for (Node* above = node.GetParent(); above; above = above->GetParent()) {
        if (GroupOf(above))
            outermost = above;
    }
    return *outermost;
}

// Fits the node to its content unless its parent places it, then arranges its children. The groups are passed down,
// since looking a component up costs more than all else here.
void LayOut(Node& node, Axis axis, const LayoutGroup* parentGroup) {
    LayoutGroup* group = GroupOf(&node);
    LayoutItem* item = group ? &LayoutItem::Of(node) : node.Get<LayoutItem>();
    if (item && item->FitsContent(axis) && (!parentGroup || item->IsIgnored()))
        node.SetSizeDelta(With(axis, node.GetSizeDelta(), item->Measure(axis)));
    if (group)
        group->Arrange(axis);
    for (const auto& child : node.GetChildren()) {
        if (child->IsActiveSelf())
            LayOut(*child, axis, group);
    }
}

void Rebuild(Node& root) {
    LayoutQueue& queue = AppState<LayoutQueue>();
    const ScopeExit restore([&queue, outer = std::exchange(queue.Rebuilding, &root)] { queue.Rebuilding = outer; });
    for (const Axis axis : BothAxes)
        LayOut(root, axis, GroupOf(root.GetParent()));
}

bool IsAtOrUnder(const Node& node, const Node* root) {
    return root && (&node == root || node.IsUnder(*root));
}

} // namespace

void Layout::Invalidate(Node& node) {
    // What is hidden is laid out when it is shown again.
    if (!node.IsActive() || (!GroupOf(&node) && !DependsOnContent(node)))
        return;
    LayoutQueue& queue = AppState<LayoutQueue>();
    if (IsAtOrUnder(node, queue.Rebuilding))
        return;
    Node& root = FindRoot(node);
    if (std::ranges::any_of(queue.Invalid, [&](const Node* queued) { return IsAtOrUnder(root, queued); }))
        return;
    std::erase_if(queue.Invalid, [&](const Node* queued) { return !queued || queued->IsUnder(root); });
    queue.Invalid.emplace_back(&root);
}

// A rebuild lays out all below its root, so once is enough for a node at or under it.
void Layout::RebuildNow(Node& node) {
    if (!node.IsActive()) {
        // Nothing was noted while it was hidden, so the layouts that give it its size may be stale too.
        Rebuild(FindOutermostLayout(node));
        return;
    }
    Node& root = FindRoot(node);
    const bool queued = std::ranges::any_of(AppState<LayoutQueue>().Invalid,
                                            [&](const Node* invalid) { return IsAtOrUnder(root, invalid); });
    RebuildInvalid();
    if (!queued)
        Rebuild(root);
}

void Layout::RebuildInvalid() {
    std::vector<Handle<Node>>& invalid = AppState<LayoutQueue>().Invalid;
    while (!invalid.empty()) {
        Node* root = invalid.back();
        invalid.pop_back();
        if (root && root->IsActive())
            Rebuild(FindRoot(*root));
    }
}

LayoutItem& LayoutItem::Of(Node& node) {
    LayoutItem* item = node.Get<LayoutItem>();
    return item ? *item : node.Add<LayoutItem>();
}

void LayoutItem::SetIgnored(bool ignored) {
    _ignore = ignored;
    InvalidateWithParent();
}

void LayoutItem::SetPreferredWidth(float width) {
    _preferredWidth = width;
    InvalidateWithParent();
}

void LayoutItem::SetPreferredHeight(float height) {
    _preferredHeight = height;
    InvalidateWithParent();
}

float LayoutItem::Measure(Axis axis) {
    const Node& node = GetNode();
    float size = 0;
    if (GetOverride(axis) >= 0)
        size = GetOverride(axis);
    else if (GetSizing(axis) == Sizing::Fixed)
        size = Along(axis, node.GetSize());
    else if (LayoutGroup* group = GroupOf(&node))
        size = group->Measure(axis);
    else if (Graphic* graphic = node.Get<Graphic>())
        size = axis == Axis::X ? graphic->GetPreferredWidth() : graphic->GetPreferredHeight();

    const float limit = Along(axis, {_maxWidth, _maxHeight});
    return limit >= 0 ? std::min(size, limit) : size;
}

bool LayoutItem::FitsContent(Axis axis) {
    return GetSizing(axis) == Sizing::Content;
}

bool LayoutItem::Stretches(Axis axis) {
    return GetSizing(axis) == Sizing::Stretch;
}

float LayoutItem::GetGrowth(Axis axis) {
    return _grow > 0 ? _grow : Stretches(axis) ? 1 : 0;
}

void LayoutItem::OnEnable() {
    Layout::Invalidate(GetNode());
}

// A wrapped text needs another height at another width.
void LayoutItem::OnResized() {
    Layout::Invalidate(GetNode());
}

void LayoutItem::InvalidateWithParent() {
    Layout::Invalidate(GetNode());
    if (Node* parent = GetNode().GetParent())
        Layout::Invalidate(*parent);
}

void LayoutItem::RememberSizing() {
    if (_sizing)
        return;
    const Node& node = GetNode();
    const auto read = [&node](Axis axis) {
        if (Along(axis, node.GetAnchorMin()) != Along(axis, node.GetAnchorMax()))
            return Sizing::Stretch;
        return Along(axis, node.GetSizeDelta()) != 0 || node.Get<AspectFitter>() ? Sizing::Fixed : Sizing::Content;
    };
    _sizing = {read(Axis::X), read(Axis::Y)};
}

LayoutItem::Sizing LayoutItem::GetSizing(Axis axis) {
    RememberSizing();
    return (*_sizing)[static_cast<size_t>(axis)];
}

void AspectFitter::SetRatio(float ratio) {
    _ratio = ratio;
    Fit();
}

void AspectFitter::Fit() {
    // Resizing calls this again; the tolerance ends that whatever the rounding.
    constexpr float Tolerance = 0.01f;
    Node& node = GetNode();
    if (!IsRunning() || _ratio <= 0 || !node.GetParent())
        return;
    // Stretching anchors are what tells it that the parent has another size.
    if (_mode == AspectMode::FitParent || _mode == AspectMode::CoverParent)
        node.SetAnchors({0, 0}, {1, 1});
    if (const Vec2 size = GetFittedSize(); (size - node.GetSize()).Length() > Tolerance)
        node.SetSize(size);
}

Vec2 AspectFitter::GetFittedSize() const {
    const Vec2 own = GetNode().GetSize();
    const Vec2 parent = GetNode().GetParent()->GetSize();
    float height = own.Y;
    switch (_mode) {
    case AspectMode::HeightFromWidth: height = own.X / _ratio; break;
    case AspectMode::WidthFromHeight: break;
    case AspectMode::FitParent: height = std::min(parent.Y, parent.X / _ratio); break;
    case AspectMode::CoverParent: height = std::max(parent.Y, parent.X / _ratio); break;
    }
    return {height * _ratio, height};
}

} // namespace tillside
