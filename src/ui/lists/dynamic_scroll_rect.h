#pragma once

#include "engine/canvas/scroll_view.h"
#include "ui/lists/scroll_content.h"

#include <optional>

namespace tillside {

struct DynamicScrollRestrictionSettings {
    // How far the content can be pulled past an end.
    float ContentOverflowRange = 125;
    // What is left of its velocity after a frame there.
    float ContentDecelerationInOverflow = 0.5f;

    RECORD(ContentOverflowRange, ContentDecelerationInOverflow)
};

struct FocusSettings {
    // The space left between a focused item and the viewport's edge.
    float FocusOffset = 0;
    float FocusDuration = 0.25f;

    RECORD(FocusOffset, FocusDuration)
};

// The scroll view of a recycling list. As the content moves it has lines of items added and removed, and since the
// content's rectangle says nothing about the list's length, it holds the content to its ends by itself.
class DynamicScrollRect final : public ScrollView, public IUpdate {
public:
    ScrollContent& GetScrollContent() const { return *_list; }
    Axis GetAxis() const { return IsHorizontal() ? Axis::X : Axis::Y; }

    // Back to the start, at rest.
    void ResetContent();
    // Glides just far enough to show the whole item.
    void StartFocus(const ScrollItem& item);
    void CancelFocus() { _focus.reset(); }
    // After a move in this direction: adds at most one line and removes at most one.
    void UpdateItems(Vec2 delta);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float pixels) override;
    void Update() override;

    FIELDS(ScrollView, _restrictionSettings, _focusSettings)

private:
    // A movement of the content at an even pace.
    struct Glide {
        Vec2 From;
        Vec2 To;
        float Duration = 0;
        float Elapsed = 0;

        bool IsOver() const { return Elapsed >= Duration; }
        Vec2 Advance(float seconds);
    };

    void OnCreated() override;
    void OnCoasted();
    void StartRunBack();
    Vec2 GetPosition() const { return GetContent().GetAnchoredPosition(); }
    void MoveTo(Vec2 position) { GetContent().SetAnchoredPosition(position); }

    // Both kinds of list are reckoned alike, in distances from the head towards the tail.
    float DistanceOf(Vec2 itemPosition) const { return IsHorizontal() ? itemPosition.X : -itemPosition.Y; }
    float GetScrolled() const { return -DistanceOf(GetPosition()); }
    Vec2 PositionAt(float scrolled) const;
    float GetViewLength() const { return Along(GetAxis(), GetViewport().GetSize()); }
    float GetItemLength() const { return Along(GetAxis(), _list->GetItemSize()); }
    // How far it is scrolled when the last shown line ends with the viewport; negative when all fits.
    float GetEnd() const;

    bool IsTowardsTail(Vec2 delta) const { return IsHorizontal() ? delta.X <= 0 : delta.Y > 0; }
    bool IsDragValid(Vec2 delta) const;
    bool IsPastAnEnd() const;
    // Between where the content is and `free`: the further past an end, the less it moves.
    Vec2 Resist(Vec2 free, Vec2 delta) const;
    Vec2 GetSnapPosition() const;
    Vec2 GetFocusPosition(const ScrollItem& item) const;

    Ref<ScrollContent> _list{this, "Content"};
    DynamicScrollRestrictionSettings _restrictionSettings;
    FocusSettings _focusSettings;

    std::optional<Glide> _runBack;
    std::optional<Glide> _focus;
    // Where the last drag step that was allowed put the content.
    Vec2 _dragCurPosition;
    bool _needRunBack = false;
    // The next move is ResetContent's own.
    bool _resetBlock = false;
};

} // namespace tillside
