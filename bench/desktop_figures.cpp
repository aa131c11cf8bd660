/*
 * Plays the desktop game in real time by a script and measures it from inside. The public
 * functions queue steps on a ScriptedRun and then call Run, which hands control to the game's own
 * loop; OnFrame works through the steps from there. PrepareDesktopSave has to come first, as the
 * two measuring functions stop unless they find the busiest level loaded. Time spans are taken
 * from the wall clock, not from counted frames.
 */
#include "app/desktop_game.h"
#include "busy_game.h"
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/state/game_system.h"
#include "engine/graphics/screen.h"
#include "engine/storage/files.h"
#include "figures.h"
#include "meters.h"
#include "online/saves/save_system.h"
#include "ui/windows/windows_system.h"

#include <SDL_video.h>

namespace tillside {
namespace {

// 244 frames at 60 a second are about 4.07 seconds. The launch is reported as a multiple of this,
// so its budget of 1.05 allows about 4.27 seconds.
constexpr double FirstChainSeconds = 244.0 / 60;
constexpr double LongestLoadSeconds = 60;
constexpr double PlaySeconds = 20;
constexpr double MinimisedSeconds = 10;
constexpr double SettleSeconds = 3;
constexpr double OnScreenSeconds = 10;

// The real frame loop, with a script that looks in on every frame and ends the game after its last step.
class ScriptedRun final : public Object {
public:
    // OptionsFor writes the settings file while the arguments are evaluated, so it is there before
    // the game is constructed.
    explicit ScriptedRun(const std::string& dataDir) : _game(OptionsFor(dataDir)) {
        // The dummy driver's desktop is too low for the window to get this size by itself.
        SDL_SetWindowSize(SDL_GetWindowFromID(1), 720, 1280);
        Engine::Current().OnFrameBegin.Add(this, &ScriptedRun::OnFrame);
    }

    void Do(std::function<void()> action) {
        // Ends on its first call, so several of these in a row run within one frame.
        _steps.emplace_back([action = std::move(action)](double) {
            action();
            return true;
        });
    }
    void Wait(double seconds) {
        _steps.emplace_back([seconds](double elapsed) { return elapsed >= seconds; });
    }
    void WaitForPlay() {
        _steps.emplace_back([](double elapsed) {
            if (elapsed > LongestLoadSeconds)
                throw Error("The loading did not end");
            // The scope is looked up on every try, because a level that loads meanwhile brings
            // another one.
            return NewestScope().Resolve<GameSystem>().GetState() == GameState::Play;
        });
    }

    void Run() { _game.Run(); }

private:
    static DesktopOptions OptionsFor(const std::string& dataDir) {
        const std::string settings = dataDir + "/settings.json";
        WriteFileAtomically(settings, R"({"Tutorial": false, "UnlockFlags": true})");
        return {.DataDir = dataDir, .SettingsFile = settings};
    }

    void OnFrame() {
        try {
            // Goes on to the next step within the same frame until one is not finished. The start
            // time is renewed after each, so a Wait counts from the end of the step before it.
            while (_next < _steps.size() && _steps[_next](UnixSeconds() - _stepStart)) {
                ++_next;
                _stepStart = UnixSeconds();
            }
        } catch (const Error& failure) {
            // The logged error is what makes the process fail in the end, since QuietLog counts
            // it. The remaining steps are skipped and the game quits below.
            LogError("{}", failure.what());
            _next = _steps.size();
        }
        if (_next == _steps.size())
            Engine::Current().Quit();
    }

    DesktopGame _game;
    // Each is given the seconds since the one before it ended, and is true when it has.
    std::vector<std::function<bool(double)>> _steps;
    size_t _next = 0;
    double _stepStart = UnixSeconds();
};

void GoToBusiestLevel() {
    Container& scope = NewestScope();
    scope.Resolve<LevelSystem>().SetLevel(BusiestLevelId(scope));
    // The WaitForPlay that follows is first tried in this same frame, and would end at once if the
    // state were still Play.
    scope.Resolve<GameSystem>().PauseGame();
    scope.Resolve<LoadingSystem>().LoadNextLevel();
}

void RequireBusiestLevelAtFullSize() {
    Container& scope = NewestScope();
    if (scope.Resolve<LevelSystem>().GetLevelId() != BusiestLevelId(scope) || Screen::GetSize() != Vec2{720, 1280})
        throw Error("This is not the prepared save in a window of 720 x 1280");
}

} // namespace

void PrepareDesktopSave(const std::string& dataDir) {
    ScriptedRun run(dataDir);
    run.WaitForPlay();
    run.Do(GoToBusiestLevel);
    run.WaitForPlay();
    run.Do([] { BuildEverything(NewestScope()); });
    run.Do([] { NewestScope().Resolve<ISaveSystem>().SaveToCloud(); });
    run.Wait(1);
    run.Run();
}

void MeasureDesktop(const std::string& dataDir, double launchedAtUnixSeconds) {
    ScriptedRun run(dataDir);
    run.WaitForPlay();
    run.Do([&] {
        RequireBusiestLevelAtFullSize();
        Report("from launch to Play, against the 244 frames that it must wait",
               (UnixSeconds() - launchedAtUnixSeconds) / FirstChainSeconds, 1.05, "x");
    });
    run.Do([] { NewestScope().Resolve<WindowsSystem>().CloseAllWindows(); });
    run.Wait(PlaySeconds);
    run.Do([] { Report("peak memory, stand-in included", PeakMegabytes() + ChildrenPeakMegabytes(), 75, "MB"); });

    // The steps hold references to these two, which is sound because they run inside Run, before
    // this function returns.
    double processStart = 0;
    double wallStart = 0;
    run.Do([&] {
        processStart = ProcessSeconds() + ChildrenSeconds();
        wallStart = UnixSeconds();
        Engine::Current().SetMinimised(true);
    });
    run.Wait(MinimisedSeconds);
    run.Do([&] {
        // Half a second of processor time over ten seconds would give 0.05, reported as 5 %.
        const double share = (ProcessSeconds() + ChildrenSeconds() - processStart) / (UnixSeconds() - wallStart);
        Report("CPU while minimised, of a core", share * 100, 1, "%");
    });
    run.Run();
}

void MeasureRealWindow(const std::string& dataDir) {
    ScriptedRun run(dataDir);
    run.WaitForPlay();
    run.Do([] {
        RequireBusiestLevelAtFullSize();
        NewestScope().Resolve<WindowsSystem>().CloseAllWindows();
    });
    // Keeps the start of the level and the closing of its windows out of the reading.
    run.Wait(SettleSeconds);
    double processStart = 0;
    double wallStart = 0;
    run.Do([&] {
        processStart = ProcessSeconds();
        wallStart = UnixSeconds();
    });
    run.Wait(OnScreenSeconds);
    run.Do([&] {
        // Processor time of all the process's threads counts, so the share can pass 100 %. The
        // budget of 15 % allows 1.5 seconds in the ten that are watched.
        const double share = (ProcessSeconds() - processStart) / (UnixSeconds() - wallStart);
        Report("a real window on the main screen, of a core", share * 100, 15, "%");
    });
    run.Run();
}

} // namespace tillside
