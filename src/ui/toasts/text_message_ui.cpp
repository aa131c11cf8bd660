/*
 * Animates a toast with two tweens, one for its height and one for the waiting time and then the
 * fade. SetConfig undoes what an earlier use left behind, and the end of the leaving rise raises
 * OnFinished.
 */
#include "ui/toasts/text_message_ui.h"

namespace tillside {

REGISTER_COMPONENT(TextMessageUI);

namespace {

constexpr float RiseSeconds = 0.5f;
constexpr float VisibleSeconds = 2;
constexpr float MakeRoomSeconds = 0.2f;

} // namespace

void TextMessageUI::SetConfig(std::string_view text) {
    GetNode().SetScale(1);
    GetNode().SetAnchoredPosition({});
    _text->SetText(text);
    _text->SetColor(_defaultTextColor);
    _back->SetColor(_defaultBackColor);
    _group->SetAlpha(1);
    _leaving = false;

    RiseTo(Step, RiseSeconds);
    _visibleTween.Kill();
    _visibleTween =
        Tweens::DelayedCall(this, VisibleSeconds, {this, &TextMessageUI::Hide}).SetClock(TweenClock::Manual);
}

void TextMessageUI::Move(float height) {
    RiseTo(height, MakeRoomSeconds);
}

void TextMessageUI::Hide() {
    // Set before RiseTo, which reads it to decide whether the rise ends the toast.
    _leaving = true;
    _visibleTween = Tweens::Fade(*_group, 0, RiseSeconds).SetClock(TweenClock::Manual);
    RiseTo(GetNode().GetAnchoredPosition().Y + Step, RiseSeconds);
}

void TextMessageUI::RiseTo(float height, float seconds) {
    _moveTween.Kill();
    _moveTween = Tweens::MoveAnchored(GetNode(), {0, height}, seconds).SetClock(TweenClock::Manual);
    // Move may replace the leaving rise, so the new rise needs the callback too, or the toast
    // would never finish.
    if (_leaving)
        _moveTween.OnComplete({this, &TextMessageUI::OnCompleted});
}

void TextMessageUI::OnCompleted() {
    // A Move while leaving can end the rise after 0.2 seconds, before the fade of 0.5 is over.
    _visibleTween.Kill();
    OnFinished(*this);
}

} // namespace tillside
