/*
 * Runs a speech bubble from spawn to removal. The factory gives it a callback that returns it, the
 * timer started in Init calls that through Hide, and until then the factory's Tick keeps it over
 * its target.
 */
#include "world/views/bubbles/character_text_bubble.h"

#include "core/state/invoke_system.h"

namespace tillside {

namespace {

constexpr Seconds ShownFor(5);
// How much wider than its text the background is.
constexpr float BackgroundPadding = 10;

} // namespace

REGISTER_COMPONENT(CharacterTextBubbleView);

void CharacterTextBubbleView::Init(std::string_view text, Node& target, Callback<> onHide) {
    _callback = std::move(onHide);
    _target = &target;
    _anchor = target.Get<CustomEmotionBubbleAnchor>();
    // Placed at once, so that it does not show at an old position until the next tick.
    Tick();

    _text->SetText(text);
    _textContainer->SetActive(true);
    _textContainer->SetScale(1);
    // Measured after the text is set. A text 80 wide gets a background of 90; the height stays.
    _textBg->SetSize({_text->GetPreferredWidth() + BackgroundPadding, _textBg->GetSize().Y});
    InvokeSystem::StartInvoke({this, &CharacterTextBubbleView::Hide}, ShownFor);
}

void CharacterTextBubbleView::Tick() {
    if (_target)
        ViewAnchor::PlaceAfresh(GetNode(), *_target, _anchor);
}

void CharacterTextBubbleView::Clear() {
    _target = nullptr;
    _anchor = nullptr;
    // Otherwise the timer of a bubble cleared early could hide it during its next use.
    InvokeSystem::CancelInvoke({this, &CharacterTextBubbleView::Hide});
}

CharacterTextBubbleView& CharacterTextBubbleFactory::Spawn(std::string_view text, Node& target) {
    CharacterTextBubbleView& bubble = Take();
    bubble.Init(text, target, Remover(bubble));
    return bubble;
}

void CharacterTextBubbleFactory::Tick(float /*deltaTime*/) {
    for (CharacterTextBubbleView* bubble : GetLiveViews())
        bubble->Tick();
}

} // namespace tillside
