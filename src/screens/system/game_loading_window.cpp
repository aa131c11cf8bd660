/*
 * Fills the loading view with its texts and progress. StartLoading sets the version, the id and
 * the first dot; after that, progress events redraw the bars and the prompt, while Update runs the
 * dots by its own clock. The id is written at the start and again when the login succeeds, since
 * it may still be empty at first.
 */
#include "screens/system/game_loading_window.h"

#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "core/tools/random.h"
#include "engine/base/numbers.h"
#include "engine/frame/time.h"
#include "engine/platform/version.h"
#include "online/server/server_system.h"

namespace tillside {

REGISTER_COMPONENT(GameLoadingWindow);

namespace {

constexpr float DotsCycleSeconds = 2.4f;
constexpr int MostDots = 3;

void ShowFraction(Slider& bar, Text& label, float fraction) {
    bar.SetValue(fraction);
    label.SetText(fmt::format("{}%", RoundToInt(fraction * 100)));
}

} // namespace

GameLoadingWindow::GameLoadingWindow() = default;

void GameLoadingWindow::OnInjected() {
    _serverSystem->OnAuthSuccess.Add(this, &GameLoadingWindow::ShowUid);
}

void GameLoadingWindow::StartLoading() {
    WindowLoader::StartLoading();
    _appVersionText->SetText(fmt::format("v.{}", ApplicationVersion()));
    ShowUid();
    _dotsSeconds = 0;
    ShowDots(1);
    if (_subProgressContainer)
        _subProgressText->SetText(PrettyPrint::ToLocalized("ASSETS_LOADING") + ":");
    UpdateSubProgress(0);
}

void GameLoadingWindow::UpdateProgress(float value, float assetsProgress) {
    ShowFraction(*_progress, *_progressText, value);
    _promptText->SetText(PrettyPrint::ToLocalized(Random::RandomValue(_resources->GetLoadingTexts())));
    UpdateSubProgress(assetsProgress);
}

void GameLoadingWindow::UpdateSubProgress(float value) {
    if (!_subProgressContainer)
        return;
    // A value of 0 hides the second bar, so StartLoading passes 0 to clear what an earlier load
    // left.
    _subProgressContainer->SetActive(value > 0);
    ShowFraction(*_subProgress, *_subProgressValueText, value);
}

// Not a tween: a chain stops the game's time, and kills every tween on its way.
void GameLoadingWindow::Update() {
    _dotsSeconds += Time::UnscaledDelta();
    // The count runs 1, 2, 3 and round again in 2.4 s. At 1.7 s, 1.7 / 2.4 * 3 is 2.125, cut to 2,
    // so three dots; at 2.4 s, 3 % 3 is 0, so one.
    const int count = 1 + ToInt(_dotsSeconds / DotsCycleSeconds * MostDots) % MostDots;
    if (count != _dotCount)
        ShowDots(count);
}

void GameLoadingWindow::ShowDots(int count) {
    _dotCount = count;
    _loadingText->SetText(PrettyPrint::ToLocalized("LOADING").append(static_cast<size_t>(count), '.'));
}

void GameLoadingWindow::ShowUid() {
    const std::string& id = _serverSystem->ServerNumericId();
    if (_uidText)
        _uidText->SetText(id.empty() ? "" : "UID: " + id);
}

} // namespace tillside
