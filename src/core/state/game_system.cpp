/*
 * Switches the game between loading, play and pause, and sets the time scale to 1 or 0 to match. A
 * flag remembers whether the background alone caused the pause.
 */
#include "core/state/game_system.h"

#include "engine/frame/time.h"

namespace tillside {

void GameSystem::StartGame() {
    _state = GameState::Loading;
}

void GameSystem::LoadedGame() {
    _state = GameState::Play;
    _pausedOnlyByBackground = false;
    Time::SetScale(1);
}

void GameSystem::PauseGame() {
    if (_state == GameState::Loading)
        return;
    _state = GameState::Pause;
    _pausedOnlyByBackground = false;
    Time::SetScale(0);
}

void GameSystem::PauseForBackground() {
    if (_state != GameState::Play)
        return;
    PauseGame();
    // Must follow PauseGame, which clears the flag. A later PauseGame clears it again, and then
    // the return resumes nothing.
    _pausedOnlyByBackground = true;
}

void GameSystem::ResumeFromBackground() {
    if (_pausedOnlyByBackground)
        LoadedGame();
}

} // namespace tillside
