/*
 * Moves a recycling list's content by drag, coasting, focus glide and run back, and has lines
 * added ahead and removed behind. Drag and coasting both ask IsDragValid whether a step is allowed
 * and damp a refused one with Resist; past an end both finish in StartRunBack. Update carries the
 * two glides. The sums are done in distance scrolled from the head, and PositionAt turns such a
 * distance back into a position.
 */
#include "ui/lists/dynamic_scroll_rect.h"

#include "engine/base/numbers.h"
#include "engine/frame/time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tillside {

REGISTER_COMPONENT(DynamicScrollRect);

namespace {

constexpr float RunBackSeconds = 0.25f;
// Past an end, a frame's step shorter than this ends the coasting.
constexpr float ShortestOverflowStep = 5;

} // namespace

void DynamicScrollRect::ResetContent() {
    StopMovement();
    _runBack.reset();
    MoveTo({});
    // The next OnCoasted consumes this flag and returns, so the jump to the start is not taken for
    // coasting.
    _resetBlock = true;
}

void DynamicScrollRect::StartFocus(const ScrollItem& item) {
    // The target is fixed now, so the glide no longer depends on the item's view, which may be
    // recycled on the way.
    _focus = Glide{GetPosition(), GetFocusPosition(item), _focusSettings.FocusDuration};
}

void DynamicScrollRect::UpdateItems(Vec2 delta) {
    const float view = GetViewLength();
    const float item = GetItemLength();
    const float gap = Along(GetAxis(), _list->GetSpacing());
    const auto headBehind = [this] { return GetScrolled() - DistanceOf(_list->GetFirstItemPos()); };
    const auto tailAhead = [this] { return DistanceOf(_list->GetLastItemPos()) - GetScrolled(); };

    if (IsTowardsTail(delta)) {
        // With a view of 500, items of 100 and a gap of 10, a line is added once the last one
        // starts at most 510 ahead. Adding comes before deleting because it continues from an item
        // that is still shown.
        if (tailAhead() <= view + gap)
            _list->AddIntoTail();
        // At 210 behind, the first two lines are both out of sight (0 to 100 and 110 to 210). One
        // goes and the other stays as a spare.
        if (headBehind() >= 2 * item + gap)
            _list->DeleteFromHead();
    } else {
        if (headBehind() <= item + gap)
            _list->AddIntoHead();
        // At 610 ahead the line before the last starts at 500, just out of view, so it remains as
        // the spare.
        if (tailAhead() >= view + item + gap)
            _list->DeleteFromTail();
    }
}

void DynamicScrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    _runBack.reset();
    CancelFocus();
    _dragCurPosition = GetPosition();
}

void DynamicScrollRect::OnDrag(const PointerEvent& event) {
    if (!IsDragging())
        return;
    _runBack.reset();
    const Vec2 free = FollowPointer(event);
    // _dragCurPosition stands still during refused steps, so past an end delta is the whole pull
    // since the last allowed step, not one frame's movement.
    const Vec2 delta = free - _dragCurPosition;
    _needRunBack = !IsDragValid(delta);
    if (_needRunBack) {
        MoveTo(Resist(free, delta));
        return;
    }
    _dragCurPosition = free;
    // UpdateItems measures from the content's current position, so the move comes first.
    MoveTo(free);
    UpdateItems(delta);
}

void DynamicScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // A step is allowed by where it starts, so the last one may have crossed an end.
    if (_needRunBack || IsPastAnEnd())
        StartRunBack();
}

void DynamicScrollRect::OnWheel(float pixels) {
    // A run back is not interrupted by the wheel, whereas a focus glide gives way to it.
    if (_runBack)
        return;
    CancelFocus();
    ScrollView::OnWheel(pixels);
}

void DynamicScrollRect::Update() {
    // A finished glide is cleared one Update after it arrives. With frames of 0.1 seconds, the
    // third Advance reaches To and the fourth Update sets it again and resets, so OnCoasted stays
    // off until then.
    if (_runBack && _runBack->IsOver()) {
        MoveTo(_runBack->To);
        _runBack.reset();
    } else if (_runBack) {
        MoveTo(_runBack->Advance(Time::Delta()));
    }

    if (_focus && _focus->IsOver()) {
        MoveTo(_focus->To);
        _focus.reset();
    } else if (_focus) {
        const Vec2 next = _focus->Advance(Time::Delta());
        // The direction must be worked out before MoveTo, after which the difference would be
        // zero.
        UpdateItems(next - GetPosition());
        MoveTo(next);
    }
}

Vec2 DynamicScrollRect::Glide::Advance(float seconds) {
    Elapsed += seconds;
    // A Duration of zero counts as over at once, so the division is not reached.
    return IsOver() ? To : Lerp(From, To, Elapsed / Duration);
}

void DynamicScrollRect::OnCreated() {
    SetMovement(ScrollMovement::Unrestricted);
    // Only one axis scrolls; horizontal wins if both were set.
    SetDirections(IsHorizontal(), !IsHorizontal());
    OnValueChanged.Add(this, &DynamicScrollRect::OnCoasted);
}

void DynamicScrollRect::OnCoasted() {
    // The exchange stands first so that the flag is cleared whichever other condition holds. Drags
    // and glides place the content themselves.
    if (std::exchange(_resetBlock, false) || _runBack || _focus || IsDragging())
        return;
    const Vec2 direction = GetVelocity().Normalized();
    if (IsDragValid(direction)) {
        UpdateItems(direction);
        return;
    }
    MoveTo(Resist(GetPosition() + GetVelocity() * Time::Delta(), direction));
    // At a factor of 0.5 and frames of 0.02 seconds, a velocity of 800 is cut to 400, a step of 8,
    // and then to 200, a step of 4, which starts the run back.
    SetVelocity(GetVelocity() * _restrictionSettings.ContentDecelerationInOverflow);
    if ((GetVelocity() * Time::Delta()).Length() < ShortestOverflowStep)
        StartRunBack();
}

void DynamicScrollRect::StartRunBack() {
    // Leftover velocity would work against the glide.
    StopMovement();
    _runBack = Glide{GetPosition(), GetSnapPosition(), RunBackSeconds};
}

Vec2 DynamicScrollRect::PositionAt(float scrolled) const {
    // Going towards the tail moves the content left or up: 300 scrolled is X = -300 or Y = 300.
    return With(GetAxis(), GetPosition(), IsHorizontal() ? -scrolled : scrolled);
}

float DynamicScrollRect::GetEnd() const {
    // A last line at 900 with items of 100 and a view of 500 gives 500. This is the list's real
    // end only when no more items can be added to the tail.
    return DistanceOf(_list->GetLastItemPos()) + GetItemLength() - GetViewLength();
}

bool DynamicScrollRect::IsDragValid(Vec2 delta) const {
    // While entries remain on a side, the step is allowed whatever the position, because lines can
    // still be added there.
    if (!IsTowardsTail(delta))
        return _list->CanAddNewItemIntoHead() || GetScrolled() > 0;
    return _list->CanAddNewItemIntoTail() || (IsHorizontal() ? GetScrolled() < GetEnd() : GetScrolled() <= GetEnd());
}

bool DynamicScrollRect::IsPastAnEnd() const {
    // When all lines fit, GetEnd is negative and zero takes its place as the limit, so a short
    // list rests at its head.
    return (!_list->CanAddNewItemIntoHead() && GetScrolled() < 0) ||
           (!_list->CanAddNewItemIntoTail() && GetScrolled() > std::max(GetEnd(), 0.0f));
}

Vec2 DynamicScrollRect::Resist(Vec2 free, Vec2 delta) const {
    const float overflow = IsTowardsTail(delta) ? GetScrolled() - std::max(GetEnd(), 0.0f) : std::abs(GetScrolled());
    const float range = _restrictionSettings.ContentOverflowRange;
    // With a range of 125, an overflow of 50 gives 0.4, so the content covers 60 percent of the
    // way to free. From 125 on, or with a range of zero, it does not move.
    return Lerp(free, GetPosition(), range > 0 ? Clamp01(overflow / range) : 1);
}

Vec2 DynamicScrollRect::GetSnapPosition() const {
    return GetScrolled() < 0 || GetEnd() <= 0 ? Vec2{} : PositionAt(GetEnd());
}

Vec2 DynamicScrollRect::GetFocusPosition(const ScrollItem& item) const {
    const float start = DistanceOf(item.GetNode().GetAnchoredPosition());
    const float showingEnd = start + GetItemLength() - GetViewLength();
    // With an item at 800, 100 long, in a view of 500, any scroll from 400 to 800 shows it whole
    // and is kept. Beyond 800 the content goes back to the item's start, less the offset but not
    // before the head.
    if (GetScrolled() > start)
        return PositionAt(std::max(start - _focusSettings.FocusOffset, 0.0f));
    // The last line takes the snap position, since adding the offset would carry the content past
    // the end.
    if (GetScrolled() < showingEnd)
        return _list->AtTheEndOfContent(item) ? GetSnapPosition() : PositionAt(showingEnd + _focusSettings.FocusOffset);
    return GetPosition();
}

} // namespace tillside
