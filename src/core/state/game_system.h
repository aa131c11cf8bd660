#pragma once

#include "engine/base/object.h"
#include "engine/data/reflect.h"

namespace tillside {

ENUM(GameState, None = 0, Loading = 1, Play = 2, Pause = 3);

// The state of the game as a whole, which drives the time scale. Only the first loading chain runs in Loading; the
// later ones run in Pause.
class GameSystem final : public Object {
public:
    GameState GetState() const { return _state; }
    bool GameIsLoading() const { return _state == GameState::None || _state == GameState::Loading; }
    bool GamePaused() const { return _state == GameState::Loading || _state == GameState::Pause; }

    void StartGame();
    void LoadedGame();
    // Ignored during the first loading chain.
    void PauseGame();

    // For the time in the background. The return resumes play only if nothing else has wanted the pause.
    void PauseForBackground();
    void ResumeFromBackground();

private:
    GameState _state = GameState::None;
    bool _pausedOnlyByBackground = false;
};

} // namespace tillside
