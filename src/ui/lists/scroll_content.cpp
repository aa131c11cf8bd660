/*
 * Shows an unbroken run of entries on a grid through reused item views. InitScrollContent fills
 * the first lines, and the scroll rect then has lines added and deleted at either end.
 * ActivateItem takes a view from the pool or clones one, and DeactivateItem gives it back.
 * _activatedItems stays sorted by index, so its front and back tell which entry comes next on each
 * side.
 */
#include "ui/lists/scroll_content.h"

#include "engine/base/align.h"
#include "engine/base/numbers.h"
#include "engine/canvas/layout.h"
#include "ui/lists/dynamic_scroll_rect.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(ScrollContent);

namespace {

// Shown at the start beyond those that fit.
constexpr int SpareLines = 4;

} // namespace

void ScrollContent::Init() {
    GetReferenceItem().SetActive(false);
}

void ScrollContent::InitScrollContent(Entries entries) {
    Init();
    // The shown views were initialised with entries that the old _datum owns, so they are taken
    // down before the assignment destroys those.
    ClearContent();
    _datum = std::move(entries);

    Layout::RebuildNow(GetNode());
    // Line numbers come from dividing by this count, so it must be at least 1. It has to be
    // settled before the first ActivateItem.
    _fixedItemCount = std::max(CountItemsPerLine(), 1);
    const int lines = CountInitialLines();
    // With 3 items to a line and 8 lines, this shows indices 0 to 23, or fewer if the entries run
    // out.
    for (int index = 0; index < std::ssize(_datum) && index / _fixedItemCount < lines; ++index)
        ActivateItem(index);
    OnInitialiseFinished();
}

void ScrollContent::ClearContent() {
    // Each call removes the front item, which is what ends the loop.
    while (!_activatedItems.empty())
        DeactivateItem(*_activatedItems.front());
}

DynamicScrollRect& ScrollContent::GetDynamicScrollRect() const {
    auto* scroll = GetNode().FindAbove<DynamicScrollRect>();
    if (!scroll)
        throw Error("{} is not inside a DynamicScrollRect", GetNode().GetPath());
    return *scroll;
}

Vec2 ScrollContent::GetFirstItemPos() const {
    return _activatedItems.empty() ? Vec2{} : _activatedItems.front()->GetNode().GetAnchoredPosition();
}

Vec2 ScrollContent::GetLastItemPos() const {
    return _activatedItems.empty() ? Vec2{} : _activatedItems.back()->GetNode().GetAnchoredPosition();
}

bool ScrollContent::AtTheEndOfContent(const ScrollItem& item) const {
    // Lines are compared because several items can share the last one: with 8 entries, 3 to a
    // line, both 6 and 7 qualify.
    return !_activatedItems.empty() && !CanAddNewItemIntoTail() && LineOf(item) == LineOf(*_activatedItems.back());
}

bool ScrollContent::CanAddNewItemIntoHead() const {
    // An empty run has no neighbour to continue from, so after ClearContent only InitScrollContent
    // can fill it again.
    return !_activatedItems.empty() && _activatedItems.front()->GetIndex() > 0;
}

bool ScrollContent::CanAddNewItemIntoTail() const {
    return !_activatedItems.empty() && _activatedItems.back()->GetIndex() < std::ssize(_datum) - 1;
}

void ScrollContent::AddIntoHead() {
    // Goes backwards from the front: with 3 to a line and 6 in front, it adds 5, 4 and 3.
    for (int added = 0; added < _fixedItemCount && CanAddNewItemIntoHead(); ++added)
        ActivateItem(_activatedItems.front()->GetIndex() - 1);
}

void ScrollContent::AddIntoTail() {
    // The last line may be short: with 8 entries and 5 at the back, it adds 6 and 7 and stops.
    for (int added = 0; added < _fixedItemCount && CanAddNewItemIntoTail(); ++added)
        ActivateItem(_activatedItems.back()->GetIndex() + 1);
}

void ScrollContent::DeleteFromHead() {
    if (_activatedItems.empty())
        return;
    // The line is noted first, because the front changes with each removal.
    const int line = LineOf(*_activatedItems.front());
    while (!_activatedItems.empty() && LineOf(*_activatedItems.front()) == line)
        DeactivateItem(*_activatedItems.front());
}

void ScrollContent::DeleteFromTail() {
    if (_activatedItems.empty())
        return;
    const int line = LineOf(*_activatedItems.back());
    // Matching the line instead of counting items keeps a short last line from taking items of the
    // line before with it.
    while (!_activatedItems.empty() && LineOf(*_activatedItems.back()) == line)
        DeactivateItem(*_activatedItems.back());
}

ScrollItem& ScrollContent::GetReferenceItem() {
    // The result is kept because clones are put under the same node, where a later search might
    // find one of them.
    if (!_referenceItem)
        _referenceItem = GetNode().FindBelow<ScrollItem>();
    if (!_referenceItem)
        throw Error("No Scroll Item found under scroll rect content.You should create reference scroll item under "
                    "DynamicScroll Content first.");
    return *_referenceItem;
}

Axis ScrollContent::GetAxis() const {
    return GetDynamicScrollRect().GetAxis();
}

int ScrollContent::CountItemsPerLine() {
    if (!_fillContent)
        return _fixedItemCount;
    const Axis across = GetAxis() == Axis::X ? Axis::Y : Axis::X;
    // The last item of a line needs no spacing after it, so one spacing is added to the size: 320
    // wide with items of 100 and spacing 10 gives 330 / 110 = 3.
    return ToInt(Along(across, GetNode().GetSize() + _spacing) / Along(across, GetItemSize() + _spacing));
}

int ScrollContent::CountInitialLines() {
    const Axis axis = GetAxis();
    // A length of 440 with the same items fits 4 lines, and the spares make it 8.
    const double fitting = Along(axis, GetNode().GetSize()) / Along(axis, GetItemSize() + _spacing);
    return ToInt(fitting + SpareLines);
}

void ScrollContent::ActivateItem(int index) {
    const int line = index / _fixedItemCount;
    const int place = index % _fixedItemCount;
    const GridIndex cell = GetAxis() == Axis::Y ? GridIndex{place, line} : GridIndex{line, place};

    ScrollItem& item = TakeItem();
    Node& node = item.GetNode();
    node.SetName(std::to_string(cell.Column) + "_" + std::to_string(cell.Row));
    node.SetAnchoredPosition((GetItemSize() + _spacing) *
                             Vec2{static_cast<float>(cell.Column), -static_cast<float>(cell.Row)});
    item.InitItem(index, cell, *_datum[static_cast<size_t>(index)]);

    // Items join only at the ends of the run, so comparing with the front is enough to keep the
    // order.
    const bool isFirst = _activatedItems.empty() || index < _activatedItems.front()->GetIndex();
    _activatedItems.emplace(isFirst ? _activatedItems.begin() : _activatedItems.end(), &item);
    // The item is already in _activatedItems here, so a listener finds it there.
    item.Activated();
    OnItemActivated(item);
}

ScrollItem& ScrollContent::TakeItem() {
    // A pooled view keeps the anchors, pivot and size it got when it was cloned.
    if (!_deactivatedItems.empty()) {
        ScrollItem& item = *_deactivatedItems.front();
        _deactivatedItems.pop_front();
        return item;
    }
    constexpr Vec2 TopLeft = Fractions(Align::TopLeft);
    Node& node = GetReferenceItem().GetNode().CloneUnder(GetNode());
    // ActivateItem counts positions from the upper left corner, which holds only with anchors and
    // pivot there.
    node.SetAnchors(TopLeft, TopLeft);
    node.SetPivot(TopLeft);
    node.SetSize(GetItemSize());
    ScrollItem& item = *node.Get<ScrollItem>();
    // Called once for each clone, before its first InitItem.
    OnItemInstantiated(item);
    return item;
}

void ScrollContent::DeactivateItem(ScrollItem& item) {
    std::erase_if(_activatedItems, [&](const ScrollItem* shown) { return shown == &item; });
    // Views join at the back and are taken from the front, so the one idle longest is reused
    // first.
    _deactivatedItems.emplace_back(&item);
    item.Deactivated();
    OnItemDeactivated(item);
}

} // namespace tillside
