/*
 * Places a bubble by a widget, keeps it on the screen and hides it after a while. Both kinds of
 * tip set their content first, then call MoveTo, KeepOnScreen and PopUp: the clamp needs the final
 * size and place, and PopUp sets the scale that the clamp has reset. Showing a tip again reuses
 * the one bubble.
 */
#include "screens/tooltips/tips_window.h"

#include "core/state/invoke_system.h"
#include "engine/base/strings.h"
#include "screens/tooltips/custom_tips_anchor.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(CustomTipsAnchor);
REGISTER_COMPONENT(TipsWindow);
REGISTER_COMPONENT(ItemTipsWindow);

namespace {

constexpr float MinWindowWidth = 400;
constexpr float TextPadding = 40;
constexpr float TextTipMargin = 1;
constexpr float TextTipSeconds = 0.3f;

constexpr float ItemTipGap = 35;
constexpr float ItemTipMargin = 20;
constexpr float ItemTipSeconds = 0.2f;

void Stand(Node& plate, Vec2 position, Vec2 pivot) {
    plate.SetPivot(pivot);
    plate.SetAnchoredPosition(position);
}

// Takes the target's size and pivots the plate on the edge that faces the target. For a target of
// 100 by 60, Right puts the plate's left edge at x = 100 and Up puts its bottom edge at y = 30.
void StandBeside(Node& plate, Vec2 target, TipsPosition position) {
    switch (position) {
    case TipsPosition::Left: return Stand(plate, {-target.X, 0}, {1, 0.5f});
    case TipsPosition::Right: return Stand(plate, {target.X, 0}, {0, 0.5f});
    case TipsPosition::Up: return Stand(plate, {0, target.Y / 2}, {0.5f, 0});
    case TipsPosition::Down: return Stand(plate, {0, -target.Y}, {0.5f, 1});
    }
}

std::string Unescape(std::string message) {
    message = ReplaceAll(std::move(message), "\\n", "\n");
    message = ReplaceAll(std::move(message), "\\t", "\t");
    return ReplaceAll(std::move(message), "nexttexttoreplace", "next text to replace");
}

} // namespace

void BaseTipsWindow::Init() {
    BaseWindow::Init();
    // Must come before HideText, which puts the bubble back under this parent.
    _defaultParent = _textContainer->GetParent();
    HideText();
}

void BaseTipsWindow::HideText() {
    SetActive(false);
    _textContainer->SetActive(false);
    _textContainer->SetParent(*_defaultParent);
}

void BaseTipsWindow::MoveTo(const Node& target, const TipPlacement& placement) {
    // Under another canvas the bubble doesn't hang below this window, which can then stay
    // inactive.
    if (!placement.Canvas)
        SetActive(true);
    _textContainer->SetParent(placement.Canvas ? *placement.Canvas : *_defaultParent);
    const Vec2 middle = target.GetWorldRect().Center();
    _textContainer->SetPosition({middle.X, middle.Y, 0});
    _textContainer->SetRotation(target.GetRotation());
    StandBeside(*_textBg, target.GetSize(), placement.Position);
}

// Goes by the size that the bubble is about to grow to.
void BaseTipsWindow::KeepOnScreen(float margin, float size) {
    _textContainer->SetScale(size);
    // Undoes a pop-up that was cut short, which would spoil the measuring.
    _textBg->SetScale(1);
    // The world length of one window unit, which turns the margin into world units.
    const float scale = GetNode().LocalToWorld().Apply(Vec2{1, 0}).X - GetNode().LocalToWorld().Apply(Vec2{}).X;
    const Rect screen = GetNode().GetWorldRect();
    const Rect plate = _textBg->GetWorldRect();
    float shift = std::min(0.0f, screen.Max.X - margin * scale - plate.Max.X);
    // The left edge wins when both can't fit. With a screen of 0 to 1000, a margin of 20 and a
    // plate from 50 to 1100, the right asks for -120 and the left allows -30, so the plate starts
    // at 20.
    shift = std::max(shift, screen.Min.X + margin * scale - plate.Min.X);
    _textContainer->SetPosition(_textContainer->GetPosition() + Vec3{shift, 0, 0});
    // ItemTipsWindow scales the plate instead, and the two scales would multiply.
    _textContainer->SetScale(1);
}

void BaseTipsWindow::PopUp(Node& node, float size, float seconds) {
    _textContainer->SetActive(true);
    _popUp.Kill();
    node.SetScale(size / 2);
    _popUp = Tweens::Scale(node, size, seconds);

    // Restarts the time: with 3 s, a tip shown at 0 and again at 2 hides at 5.
    InvokeSystem::CancelInvoke({this, &BaseTipsWindow::HideText});
    InvokeSystem::StartInvoke({this, &BaseTipsWindow::HideText}, Seconds(_timeClose));
}

void TipsWindow::ShowTextInWorldSpace(std::string message, const Node& target, const TipPlacement& placement,
                                      float fontSize) {
    if (fontSize > 0)
        _text->SetFontSize(fontSize);
    _text->SetText(Unescape(std::move(message)));
    FitWidthToText();

    MoveTo(target, placement);
    // Replaces the placement's position but not its pivot; KeepOnScreen may still shift the
    // result.
    if (const auto* custom = target.Get<CustomTipsAnchor>())
        _textBg->SetAnchoredPosition(custom->GetAnchor());
    KeepOnScreen(TextTipMargin, placement.Size);
    PopUp(*_textContainer, placement.Size, TextTipSeconds);
}

// A text that is wider than the screen wraps.
void TipsWindow::FitWidthToText() {
    const float preferred = _text->GetPreferredWidth();
    // A text 300 wide gets 400 and one of 500 gets 540; in a window 720 wide, one of 900 is held
    // to 718.
    const float wanted = preferred <= MinWindowWidth ? MinWindowWidth : preferred + TextPadding;
    _textBg->SetSize({std::min(wanted, GetNode().GetSize().X - 2 * TextTipMargin), _textBg->GetSize().Y});
}

void ItemTipsWindow::ShowTip(Sprite sprite, std::string_view title, std::string_view description, const Node& target,
                             const TipPlacement& placement) {
    _icon->SetSprite(std::move(sprite));
    _title->SetText(title);
    _description->SetText(description);

    MoveTo(target, placement);
    // The plate itself grows here, so a middle pivot lets it grow evenly. For a target 100 high
    // and a plate 200 high, the middle stands at 185, which leaves the gap of 35 above the target.
    if (placement.Position == TipsPosition::Up)
        Stand(*_textBg, {0, (target.GetSize().Y + _textBg->GetSize().Y) / 2 + ItemTipGap}, {0.5f, 0.5f});
    KeepOnScreen(ItemTipMargin, placement.Size);
    PopUp(*_textBg, placement.Size, ItemTipSeconds);
}

} // namespace tillside
