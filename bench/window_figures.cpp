#include "busy_game.h"
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "economy/inventory/inventory_system.h"
#include "engine/scene/scene.h"
#include "figures.h"
#include "meters.h"
#include "support/window_demos.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

// A window fades or grows in, so its pictures may be rasterised in any frame of the animation.
constexpr int OpeningFrames = 40;
constexpr int Attempts = 3;
// No frame dropped at 120 Hz.
constexpr double BudgetMilliseconds = 5;

std::vector<std::string> NamesOfClosedWindows() {
    const BusyGame game;
    std::vector<std::string> names;
    for (const auto& scene : Scenes::Current().GetAll()) {
        for (const BaseWindow* window : scene->GetRoot().FindAllBelow<BaseWindow>()) {
            if (window->IsClosed())
                names.push_back(window->GetNode().GetName());
        }
    }
    return names;
}

void FillWardrobe(GameDriver& game) {
    for (const auto& piece : game.Get<GameBalanceConfigs>().DefaultBalance().InventoryItems)
        game.Get<IInventorySystem>().AddItems(piece.Id, 2);
}

// The frame in which the window opens, kept out of line so that a profiler can count it alone:
// valgrind --tool=callgrind --toggle-collect='*FrameThatOpens*' build/release/tillside-bench window NAME
[[gnu::noinline]] FrameCost FrameThatOpens(BusyGame& game, const std::function<void()>& open) {
    return game.RunFrame(open);
}

// In a game of its own, where no other window has loaded or rasterised anything for it.
double LongestOpeningFrame(const std::string& name) {
    BusyGame game(Place::LastLocation, [&](OutsideWorld& world) { ArrangeWorldFor(name, world); });
    GameDriver& driver = game.GetDriver();
    FillWardrobe(driver);
    game.RunFrame();
    auto& window = driver.Find<BaseWindow>(name);
    const WindowParams params = DemoParamsFor(name, driver, game.GetWorld());

    const auto open = [&] {
        if (name == "ReturnToGameWindow")
            driver.StayAway(TimeSpan::FromSeconds(3600));
        else
            driver.Get<WindowsSystem>().OpenWindow(window, params);
    };

    Samples times;
    times.Add(FrameThatOpens(game, open).Milliseconds);
    bool wasShown = window.IsActive();
    for (int frame = 1; frame < OpeningFrames; ++frame) {
        times.Add(game.RunFrame().Milliseconds);
        wasShown = wasShown || window.IsActive();
    }
    if (!wasShown)
        LogError("{} did not open; its demonstration may have to give it something to show", name);
    return times.Most();
}

double MedianOpening(const std::string& name) {
    Samples attempts;
    for (int attempt = 0; attempt < Attempts; ++attempt)
        attempts.Add(LongestOpeningFrame(name));
    return attempts.Median();
}

} // namespace

void MeasureWindows() {
    const std::vector<std::string> names = NamesOfClosedWindows();
    std::pair<double, std::string> slowest;
    for (const std::string& name : names) {
        const double opening = MedianOpening(name);
        fmt::print("  {:<40} {:>7.3f} ms\n", name, opening);
        slowest = std::max(slowest, {opening, name});
    }
    Report(fmt::format("a window's first opening, the slowest of {} ({})", names.size(), slowest.second), slowest.first,
           BudgetMilliseconds, "ms");
}

void MeasureWindow(const std::string& name) {
    Report(fmt::format("the first opening of {}", name), MedianOpening(name), BudgetMilliseconds, "ms");
}

} // namespace tillside
