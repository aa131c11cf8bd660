/*
 * Ties a pooled bar to one progress for as long as it is out. Bind subscribes to the progress and,
 * if the level's policy allows, to taps; Clear undoes both, as the next Bind subscribes anew. The
 * progress is held by plain pointer, so it has to live until Clear.
 */
#include "world/views/progress_bar.h"

#include "core/loading/level_policy.h"
#include "core/state/game_progress.h"
#include "world/views/anchors.h"
#include "world/views/tap_punch.h"

namespace tillside {

REGISTER_COMPONENT(ProgressBarView);

ProgressBarView::ProgressBarView() = default;

void ProgressBarView::Bind(GameProgress& progress, const Node& target) {
    _progress = &progress;
    progress.UpdatedEvent.Add(this, &ProgressBarView::OnUpdate);
    ViewAnchor::Place(GetNode(), target, target.Get<CustomProgressBarAnchor>());

    _button->Init(*this);
    if (_policy->TappableProgressBars)
        _button->OnClick.Add(this, &ProgressBarView::OnClick);
    OnUpdate();
    SetIcon({});
}

void ProgressBarView::Clear() {
    if (GameProgress* progress = std::exchange(_progress, nullptr))
        progress->UpdatedEvent.Remove(this, &ProgressBarView::OnUpdate);
    _button->OnClick.Remove(this, &ProgressBarView::OnClick);
    OnPressed.Clear();
    // Finishing the punch rather than stopping it leaves no half-swollen scale for the next use.
    _tween.Complete();
}

void ProgressBarView::SetIcon(const Sprite& sprite) {
    _icon->SetSprite(sprite);
    _icon->SetActive(static_cast<bool>(sprite));
}

void ProgressBarView::OnUpdate() {
    if (_progress)
        _bar->SetFill(_progress->GetProgressValue());
}

void ProgressBarView::OnClick() {
    _tween.Kill();
    // The punch is measured from the current scale: a second tap at 1.2 would swell by 0.6 instead
    // of 0.5 and settle at 1.2.
    GetNode().SetScale(1);
    _tween = PlayTapPunch(GetNode());
    OnPressed();
}

ProgressBarView& ProgressBarFactory::SpawnProgressBar(GameProgress& progress, const Node& target) {
    ProgressBarView& bar = Take();
    bar.Bind(progress, target);
    return bar;
}

} // namespace tillside
