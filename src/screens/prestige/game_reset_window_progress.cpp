/*
 * Draws the strip of prestige runs from the completed count: Redraw sets the fill, numbers the
 * points in order and has DrawPoint colour each by its number. The strip listens to no event, so a
 * change of the count shows only after another Redraw.
 */
#include "screens/prestige/game_reset_window_progress.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/text/pretty_print.h"
#include "economy/prestige/game_reset_system.h"
#include "engine/tween/tween.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(GameResetWindowProgressPointView);
REGISTER_COMPONENT(GameResetWindowProgress);

namespace {

// The most completed runs that the strip shows.
constexpr int RunsBehind = 2;

constexpr float PunchStrength = 0.2f;
constexpr float PunchSeconds = 0.5f;
constexpr float PunchElasticity = 0.2f;

} // namespace

void GameResetWindowProgressPointView::SetId(int run) {
    _levelId = run;
    _number->SetText(PrettyPrint::ToCountString(run));
}

void GameResetWindowProgressPointView::FillCurrentColorWithAnimation() {
    _disc->SetColor(_currentColor);
    Tweens::PunchScale(GetNode(), GetNode().GetScale() * PunchStrength, PunchSeconds, /*vibrato=*/0, PunchElasticity);
}

void GameResetWindowProgressPointView::Fill(Color color, float scale) {
    _disc->SetColor(color);
    GetNode().SetScale(scale);
}

GameResetWindowProgress::GameResetWindowProgress() = default;

void GameResetWindowProgress::Redraw() {
    const int completed = _resetSystem->GetCompletedLevel();
    // Five points have four gaps between them. Counting at least two points keeps the divisor from
    // being 0.
    const auto gaps = static_cast<float>(std::max<size_t>(_points.size(), 2) - 1);
    // With five points, 0, 1 and 2 completed runs give 0, 0.25 and 0.5; higher counts stay at 0.5.
    _fill->SetValue(completed <= RunsBehind ? static_cast<float>(completed) / gaps : 0.5f);

    // With 5 runs completed the strip starts at 4, so 4 and 5 stand before the current run, 6.
    int run = 1 + std::max(0, completed - RunsBehind);
    for (GameResetWindowProgressPointView* point : _points) {
        point->SetId(run++);
        DrawPoint(*point, completed + 1);
    }
}

void GameResetWindowProgress::DrawPoint(GameResetWindowProgressPointView& point, int currentRun) const {
    const int run = point.GetLevelId();
    const int specialEvery = _balance->MainGame().GameResetSpecialRewardLevel;
    // The order settles overlaps: the current run wins over a special one, and a special run keeps
    // the boss colour once completed. An interval of 0 means no special runs, and is ruled out
    // before the modulo.
    if (run == currentRun)
        point.FillCurrentColor();
    else if (specialEvery != 0 && run % specialEvery == 0)
        point.FillBossColor();
    else if (run < currentRun)
        point.FillCompletedColor();
    else
        point.FillBaseColor();
}

void GameResetWindowProgress::DebugComplete() {
    _resetSystem->IncreaseCompletedLevel();
    Redraw();
}

} // namespace tillside
