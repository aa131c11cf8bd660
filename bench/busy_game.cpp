/*
 * Brings a game into a busy state and then measures single frames of it. The constructor works in
 * a fixed order: it prepares the world, starts the driver, loads a level, builds it up, lets it
 * run, closes the windows and draws some frames. RunFrame then steps and draws once, with the
 * clock and the allocation counter read around that work. An event's level or a HUD that doesn't
 * come up throws, so no figure is taken from a half-prepared game.
 */
#include "busy_game.h"

#include "core/loading/level_system.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "events/framework/game_event_system.h"
#include "meters.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

// The live events of the shipped content, one of which the stand-in runs throughout.
struct EventLevel {
    std::string Name;
    int Id = 0;
    // Views a string literal, so it stays valid when the struct is copied or outlived.
    std::string_view Scene;
};

EventLevel EventAt(Place place) {
    if (place == Place::Fair)
        return {"country_fair", 2, "Event2Level"};
    return {"harbour_festival", 1, "Event1Level"};
}

// Long enough for every visitor to arrive and every worker to be busy.
constexpr float WarmUpSeconds = 60;
constexpr int WarmUpFrames = 60;

// Takes textures like any renderer, and fills no pixels.
class IdleRenderer final : public Renderer {
public:
    std::unique_ptr<Texture> CreateTexture(int width, int height) override {
        return _textures->CreateTexture(width, height);
    }
    void BeginFrame(const Rect&) override {}
    void Draw(Texture&, std::span<const std::span<const Polygon>>) override {}
    int64_t EndFrame() override { return 0; }
    Bitmap ReadPicture() override { return {}; }
    void Present() override {}
    void ForgetShown() override {}

private:
    std::unique_ptr<Renderer> _textures = CreateSoftware(nullptr);
};

// Ranks and new colleagues announce themselves one after another.
void DismissWindows(GameDriver& game) {
    auto& windows = game.Get<WindowsSystem>();
    // Two seconds of play give the next announcement time to open, so the loop ends only after a
    // round that leaves no window open.
    do {
        windows.CloseAllWindows();
        game.RunFor(2);
    } while (windows.IsWindowOpened());
}

} // namespace

Container& NewestScope() {
    const auto& scenes = Scenes::Current().GetAll();
    // While the newest scene has not started, the first one's scope is given instead. There has to
    // be at least one scene.
    return *(scenes.back()->IsStarted() ? scenes.back() : scenes.front())->GetScope();
}

QuietLog::QuietLog()
    : _capture([this](LogLevel level, std::string_view line) {
          if (level != LogLevel::Error)
              return;
          ++_errors;
          fmt::print(stderr, "{}\n", line);
      }) {}

void QuietLog::RequireNoErrors() const {
    if (_errors > 0)
        throw Error("The game logged {} errors", _errors);
}

BusyGame::BusyGame(Place place, const std::function<void(OutsideWorld&)>& arrange, Drawing drawing)
    : _drawing(drawing),
      _renderer(drawing == Drawing::Filled ? Renderer::CreateSoftware(nullptr) : std::make_unique<IdleRenderer>()) {
    if (arrange)
        arrange(_world);
    const bool inAnEvent = place != Place::LastLocation;
    if (inAnEvent)
        _world.Server.ScheduleEvents({{EventAt(place).Name, TimeSpan::FromDays(-1), TimeSpan::FromDays(7)}});
    _driver.Start(PastTutorial());
    _driver.GoToLevel(BusiestLevelId(NewestScope()));
    if (inAnEvent)
        EnterTheEvent(place);
    // NewestScope is asked again, since a level has been loaded after the scope that chose it was
    // looked up.
    BuildEverything(NewestScope());
    _driver.RunFor(WarmUpSeconds);
    DismissWindows(_driver);
    if (!_driver.IsShown(inAnEvent ? "Event1MainWindow" : "MainWindow"))
        throw Error("The HUD is not showing");
    // RunFor can't draw through _list, so these are the first frames to pass through it, and their
    // cost stays out of the callers' figures.
    RunFrames(WarmUpFrames);
}

void BusyGame::EnterTheEvent(Place place) {
    const EventLevel event = EventAt(place);
    _driver.Get<GameEventSystem>().GoToEventScene(event.Id);
    if (!_driver.RunUntil([&] { return _driver.Get<LevelSystem>().GetSceneName() == event.Scene; }, 60))
        throw Error("The event's level never came");
    _driver.RunUntilPlaying();
}

FrameCost BusyGame::RunFrame(const std::function<void()>& first) {
    // The count runs to the end of the fill, while `milliseconds` stops before it and the fill is
    // timed apart. Both readings concern this thread alone.
    const int64_t allocationsBefore = CountAllocations();
    const double milliseconds = MillisecondsOf(ThreadSeconds, [&] {
        if (first)
            first();
        _driver.Step();
        if (_drawing == Drawing::Filled)
            _renderer->BeginFrame({{}, Screen::GetSize()});
        _list.BeginFrame(Screen::GetSize());
        Engine::Draw(_list);
        _list.EndFrame();
    });
    int64_t refilled = 0;
    const double fillMilliseconds =
        _drawing == Drawing::Filled ? MillisecondsOf(ThreadSeconds, [&] { refilled = RunFrameFill(); }) : 0;
    return {milliseconds, CountAllocations() - allocationsBefore, _batcher.GetStatistics(),
            refilled,     _renderer->GetFilledPixels(),           fillMilliseconds};
}

int64_t BusyGame::RunFrameFill() {
    return _renderer->EndFrame();
}

void BusyGame::RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        RunFrame();
}

} // namespace tillside
