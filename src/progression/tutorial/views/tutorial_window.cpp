/*
 * Shows a speaker's line in a bubble with a typing effect, and separately fades a black image
 * away. ShowTips lays the bubble out for the speaker's side, starts the typing and, for a new
 * speaker, the entrance. Taps go to ForceTip, which first finishes the text and at the next tap
 * raises OnCompleted. Neither that tap nor the end of the fade hides the window by itself; Close
 * does.
 */
#include "progression/tutorial/views/tutorial_window.h"

#include "core/bus/app_event_provider.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "engine/base/error.h"
#include "engine/frame/time.h"
#include "engine/graphics/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "screens/cards/card_looks.h"
#include "screens/hud/main_window.h"
#include "ui/buttons/base_button.h"
#include "ui/views/highlight.h"
#include "ui/windows/windows_system.h"

namespace tillside {

namespace {

constexpr float SecondsPerGlyph = 0.03f;
// How far beyond the bubble's edge a new speaker starts.
constexpr float OffstageGap = 100;
// Of the entrance, the share in which the speaker slides in; the name pops up in the rest.
constexpr float SlideShare = 0.7f;

} // namespace

REGISTER_COMPONENT(TutorialWindow);

TutorialWindow::TutorialWindow() = default;

void TutorialWindow::Init() {
    _button->SetCallback({this, &TutorialWindow::ForceTip});
    _blackFadeImage->SetActive(false);
    _tipsContainer->SetActive(false);
    BaseWindow::Init();
}

void TutorialWindow::ShowTips(int character, TutorialSpeakerPosition position, std::string text) {
    // The lookup comes before the first change, so an unknown side throws with the window left as
    // it was.
    const TutorialTipsConfig* config = FindBy(_configs, &TutorialTipsConfig::Position, position);
    if (!config)
        throw Error("TutorialWindow has no layout for a speaker on the side {}", EnumName(position));
    SetActive(true);
    _tipsContainer->SetActive(true);
    SetHudBottomRowAside(true);

    _avatar->SetSprite(_resources->GetAvatarSprite(character));
    _avatar->GetNode().SetFlip(config->AvatarRotation);
    _tips->SetAnchoredPosition(config->TipsPosition);
    _name->SetAnchoredPosition(config->NamePosition);
    // One picture serves both sides, mirrored for the right.
    _back->SetScale({position == TutorialSpeakerPosition::Left ? 1.0f : -1.0f, 1, 1});

    _tipText->SetText(Highlight(std::move(text), _highlight));
    PlayTipAnim();

    // Every time, since the language may have changed since her last bubble.
    _avatarNameText->SetText(CharacterName(character));
    const Speaker speaker{character, position};
    // The side counts too: the same character moving from left to right enters again, but one who
    // speaks twice from one side does not. The value is empty at first, so the first speaker
    // always enters. Close keeps it.
    if (std::exchange(_lastSpeaker, speaker) != speaker)
        PlayAvatarAnim(*config);
}

void TutorialWindow::Close() {
    SetHudBottomRowAside(false);
    SetActive(false);
}

void TutorialWindow::SetHudBottomRowAside(bool aside) const {
    if (MainWindow* hud = _windows->GetWindow<MainWindow>())
        hud->SetBottomRowAside(aside);
}

void TutorialWindow::PlayAvatarAnim(const TutorialTipsConfig& config) {
    Node& avatar = _avatar->GetNode();
    // Half the bubble, half the speaker and the gap: widths of 600 and 200 give 300 + 100 + 100 =
    // 500, so a left speaker starts at x = -500.
    const float offstage = _tips->GetSize().X / 2 + avatar.GetSize().X / 2 + OffstageGap;
    const bool isLeft = config.Position == TutorialSpeakerPosition::Left;
    _avatarTween.Kill();
    avatar.SetAnchoredPosition({isLeft ? -offstage : offstage, config.AvatarPosition.Y});
    _avatar->SetAlpha(0);
    _name->SetScale(0);

    // With the default 0.5 seconds the slide takes 0.35 and the name 0.15.
    const float slideSeconds = SlideShare * _avatarAnimDuration;
    _avatarTween = Sequence(this)
                       .Append(Tweens::MoveAnchored(avatar, config.AvatarPosition, slideSeconds).SetEase(Ease::OutBack))
                       .Join(Tweens::Fade(*_avatar, 1, slideSeconds))
                       .Append(Tweens::Scale(*_name, 1, _avatarAnimDuration - slideSeconds));
}

void TutorialWindow::PlayTipAnim() {
    _textTween.Kill();
    _tipChangingFrame = Time::Frame();
    _tipText->SetVisibleGlyphs(0);
    const int glyphs = _tipText->GetGlyphCount();
    // Twenty glyphs take 0.6 seconds. The unscaled clock keeps this pace when the game's time
    // scale changes.
    _textTween = Tweens::Int(this, 0, glyphs, static_cast<float>(glyphs) * SecondsPerGlyph,
                             [this](int count) { _tipText->SetVisibleGlyphs(count); })
                     .SetEase(Ease::Linear)
                     .SetClock(TweenClock::Unscaled)
                     .OnComplete({this, [this] { _tipText->SetVisibleGlyphs(Text::AllGlyphs); }});
}

void TutorialWindow::ForceTip() {
    // One tap must not both bring a bubble and skip it.
    if (Time::Frame() == _tipChangingFrame)
        return;
    if (_textTween.IsPlaying())
        _textTween.Complete();
    else
        OnCompleted();
}

void TutorialWindow::ShowOutOfFadeAnimation(float startValue, float fadeDuration) {
    SetActive(true);
    // A fade that is replaced midway sends no FadeOutFinished; just the last one does.
    _fadeTween.Kill();
    _blackFadeImage->SetActive(true);
    _blackFadeImage->SetAlpha(startValue);
    // Halfway through the time the black has lost just an eighth of its strength.
    _fadeTween = Tweens::Fade(*_blackFadeImage, 0, fadeDuration)
                     .SetEase(Ease::InCubic)
                     .OnComplete({this, &TutorialWindow::OnFadeFinished});
}

void TutorialWindow::OnFadeFinished() {
    _blackFadeImage->SetActive(false);
    AppEventProvider::TriggerEvent(AppEventType::Tutorial, GameEvents::FadeOutFinished);
}

} // namespace tillside
