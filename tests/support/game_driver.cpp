/*
 * Holds at most one run of the game and moves it forward together with the virtual clock. StepOnce
 * is one frame: it advances the clock, steps the game, and then drops or replaces the run if the
 * game asked to quit or restart. Starting, closing and changing level set something going and then
 * step until a condition holds. The data folder belongs to the driver, and the clock and server to
 * the outside world, so they outlive a run and the next launch finds them as they were left.
 */
#include "support/game_driver.h"

#include "core/loading/base_component.h"
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/state/game_system.h"
#include "engine/net/system_network.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/text/text.h"
#include "engine/video/video_file.h"
#include "standin/direct_network.h"
#include "standin/loopback_server.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tillside {
namespace {

constexpr float LongestLoadSeconds = 60;
// Longer than any window's animation.
constexpr float SettleSeconds = 0.5f;
constexpr float HudArrivalSeconds = 0.2f;

// The extra settings are further members of the same object, so they need a comma only when there
// are some. A default launch gives {"Tutorial": true, "UnlockFlags": false}.
std::string SettingsJson(const Launch& launch) {
    return fmt::format(R"({{"Tutorial": {}, "UnlockFlags": {}{}{}}})", launch.Tutorial, launch.UnlockFlags,
                       launch.Settings.empty() ? "" : ", ", launch.Settings);
}

EngineOptions HeadlessGame(uint64_t seed) {
    EngineOptions options = Application::DefaultEngineOptions();
    options.ContentRoots.push_back(BesideTestProgram("fixtures"));
    options.Headless = true;
    options.Seed = seed;
    return options;
}

} // namespace

// What one process of the game would hold.
struct GameDriver::Run {
    explicit Run(GameDriver& driver)
        : Data(driver.GetDataPath()),
          Front(driver._launch.RealSockets ? std::make_unique<LoopbackServer>(driver._world.Server) : nullptr),
          Wire(Front ? std::unique_ptr<INetwork>(std::make_unique<Network>())
                     : std::make_unique<DirectNetwork>(driver._world.Server, driver._world.Clock)),
          Game(HeadlessGame(driver._launch.Seed + static_cast<uint64_t>(driver._launches)),
               {Data, driver._world.Clock, *Wire, driver.Shell, driver.Notifications, driver._launch.Locale},
               {.Json = SettingsJson(driver._launch),
                .ServerAddress = !driver._launch.Server ? ""
                                 : Front                ? Front->GetAddress()
                                                        : DirectNetwork::Address,
                .Offline = !driver._launch.Server}) {}

    // The order of these members matters: they are built from the top down and destroyed from the
    // bottom up. Wire depends on whether Front exists, and Game is handed Data and Wire, so Game
    // has to come last and go first.
    DataFolder Data;
    std::unique_ptr<LoopbackServer> Front;
    std::unique_ptr<INetwork> Wire;
    Application Game;
};

GameDriver::GameDriver(OutsideWorld& world) : Notifications(world.Clock), _world(world) {
    // The game opens the video libraries beside its frames at its first video, so that a film would start after as
    // many fixed steps as the opening took: here they are open before the game starts.
    VideoReader::OpenLibraries();
}

GameDriver::~GameDriver() = default;

void GameDriver::Start(Launch launch) {
    Begin(std::move(launch));
    RunUntilPlaying();
}

void GameDriver::Begin(Launch launch) {
    // The old run goes before the new one is built, so two never have the same data folder open.
    Kill();
    _launch = std::move(launch);
    _run = std::make_unique<Run>(*this);
    // Counted after the run is built, because Run adds the count to the seed: with Seed 1 the
    // first launch plays with 1 and the second with 2.
    ++_launches;
}

void GameDriver::RunUntilPlaying() {
    Require(RunUntil([this] { return IsPlaying(); }, LongestLoadSeconds), "the loading to end");
    // The HUD slides in.
    RunFor(HudArrivalSeconds);
}

void GameDriver::Close() {
    MakeCurrent();
    // This only asks. The run ends when a later StepOnce sees the engine's outcome and drops it.
    GetEngine().RequestQuit(Engine::QuitSource::Signal);
    Require(RunUntil([this] { return !IsRunning(); }), "the game to quit");
}

void GameDriver::Kill() {
    _run.reset();
}

void GameDriver::Restart() {
    Close();
    Start(_launch);
}

void GameDriver::KillAndRestart() {
    Start(_launch);
}

bool GameDriver::IsPlaying() const {
    return IsRunning() && Get<GameSystem>().GetState() == GameState::Play;
}

void GameDriver::StayAway(TimeSpan time) {
    MakeCurrent();
    GetEngine().SetMinimised(true);
    // One frame runs minimised before the clock jumps and one restored after it, so the game meets
    // the gap between two frames of its own.
    Step();
    _world.Clock.Advance(time);
    GetEngine().SetMinimised(false);
    Step();
}

void GameDriver::GoToLevel(int levelId) {
    Get<LevelSystem>().SetLevel(levelId);
    Get<GameSystem>().PauseGame();
    Get<LoadingSystem>().LoadNextLevel();
    RunUntilPlaying();
}

Engine& GameDriver::GetEngine() const {
    if (!_run)
        throw Error("The game is not running");
    return _run->Game.GetEngine();
}

void GameDriver::MakeCurrent() {
    GetEngine().MakeCurrent();
}

Container& GameDriver::GetScope() const {
    GetEngine().MakeCurrent();
    const Scene& newest = *Scenes::Current().GetAll().back();
    // While the newest scene hasn't started or has no scope, services come from the project's
    // scope, so those of the project can be had during loading too.
    return newest.IsStarted() && newest.GetScope() ? *newest.GetScope() : _run->Game.GetProjectScope();
}

bool GameDriver::IsShown(std::string_view path) const {
    GetEngine().MakeCurrent();
    const Node* node = TryFind(path);
    return node && node->IsActive();
}

std::string GameDriver::TextOf(std::string_view path) const {
    GetEngine().MakeCurrent();
    return Handle<Text>(Find(path).FindBelow<Text>(Search::ActiveOnly))->GetText();
}

void GameDriver::WaitFor(std::string_view path, float mostSeconds) {
    Require(RunUntil([&] { return IsShown(path); }, mostSeconds), fmt::format("{} to show", path));
    RunFor(SettleSeconds);
}

void GameDriver::WaitUntilGone(std::string_view path, float mostSeconds) {
    Require(RunUntil([&] { return !IsShown(path); }, mostSeconds), fmt::format("{} to go", path));
    RunFor(SettleSeconds);
}

void GameDriver::Require(bool reached, std::string_view what) const {
    // Has to return before Get is used: after a successful Close there is no run left, and Get
    // would throw.
    if (reached)
        return;
    const BaseComponent* step = Get<LoadingSystem>().GetCurrentStep();
    throw Error("Waited in vain for {}{}. See {}", what, step ? ", at the step " + step->GetName() : "",
                ScreenshotOfFailure());
}

void GameDriver::StepOnce() {
    _world.Clock.Advance(TimeSpan::FromSeconds(FrameSeconds));
    // Time goes on for the outside world even when no game runs.
    if (!_run)
        return;
    MakeCurrent();
    Player::StepOnce();
    if (_run->Front) {
        // The server's thread needs real time, and much of it when the machine is busy.
        constexpr int FrameMicroseconds = 1000;
        constexpr int WaitingFrameMicroseconds = 20'000;
        usleep(_run->Wire->HasPendingRequests() ? WaitingFrameMicroseconds : FrameMicroseconds);
    }

    // Kept as a value, since Kill destroys the engine before the last test below.
    const Engine::Outcome outcome = GetEngine().GetOutcome();
    if (outcome == Engine::Outcome::Running)
        return;
    // The network goes with the run, so this is the last chance to poll it.
    _run->Wire->Poll();
    Kill();
    if (outcome == Engine::Outcome::Restart)
        Begin(_launch);
}

} // namespace tillside
