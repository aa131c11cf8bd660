#include "core/balance/rows/tutorial_rows.h"
#include "core/loading/level_system.h"
#include "economy/currency/currency_system.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "minigame/merge2/merge_slot_view.h"
#include "progression/tutorial/tutorial_system.h"
#include "soak.h"
#include "support/follow_tutorial.h"
#include "support/play.h"
#include "support/simple_player.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <random>

namespace tillside {
namespace {

constexpr GameParamType Currencies[] = {GameParamType::Soft,
                                        GameParamType::Hard,
                                        GameParamType::Tokens,
                                        GameParamType::Tickets,
                                        GameParamType::MiniGameTickets,
                                        GameParamType::Prestige,
                                        GameParamType::Exp};
constexpr int MovesBetweenChecks = 500;
// Taps, at a player's pace, before the HUD must be back.
constexpr int LongestRecovery = 400;

// A player who taps, drags, minimises and quits at random, from the first launch on.
class RandomPlay : public Play {
protected:
    RandomPlay() : seed(SoakSeed()), random(seed) {}

    unsigned Below(unsigned limit) { return static_cast<unsigned>(random() % limit); }
    Vec2 Anywhere() { return Screen::GetSize() * Vec2(float(Below(1000)), float(Below(1000))) / 1000; }

    // The middle of any button on the screen, in any scene, whether or not it is covered.
    std::optional<Vec2> AnyButton() {
        const Rect screen{{}, Screen::GetSize()};
        std::vector<Vec2> buttons;
        for (const auto& scene : Scenes::Current().GetAll()) {
            for (BaseButton* button : scene->GetRoot().FindAllBelow<BaseButton>(Search::ActiveOnly)) {
                if (const Vec2 pixel = Player::PixelOf(button->GetNode()); screen.Contains(pixel))
                    buttons.push_back(pixel);
            }
        }
        if (buttons.empty())
            return std::nullopt;
        return buttons[Below(static_cast<unsigned>(buttons.size()))];
    }

    void Move() {
        if (!game.IsRunning())
            return StartGame();
        if (!game.IsPlaying())
            return game.Step(1 + static_cast<int>(Below(30)));

        const unsigned move = Below(10'000);
        if (move < 2)
            game.KillAndRestart();
        else if (move < 4)
            game.Restart();
        else if (move < 14)
            game.StayAway(TimeSpan::FromSeconds(std::array{5, 600, 3 * 3600, 2 * 86400}[Below(4)]));
        else if (move < 2500)
            TapWhatTutorialShows(game);
        else if (move < 6000) {
            if (const std::optional<Vec2> button = AnyButton())
                game.Tap(*button);
        } else if (move < 7000) {
            const std::vector<Vec2> cells = ShownMergeCells();
            const auto any = [&] { return cells.empty() ? Anywhere() : cells[Below(unsigned(cells.size()))]; };
            game.Drag(any(), Below(4) ? any() : Anywhere(), 2 + static_cast<int>(Below(10)));
        } else
            game.Tap(Anywhere());
        if (game.IsRunning())
            game.Step(static_cast<int>(Below(6)));
    }

    // The cells of the merge board, while it is on the screen.
    std::vector<Vec2> ShownMergeCells() {
        std::vector<Vec2> cells;
        for (const auto& scene : Scenes::Current().GetAll()) {
            for (MergeSlotView* cell : scene->GetRoot().FindAllBelow<MergeSlotView>(Search::ActiveOnly))
                cells.push_back(Player::PixelOf(cell->GetNode()));
        }
        return cells;
    }

    // Online mostly, and sometimes offline, as a player who loses the connection now and then. Half of the games
    // have the merge board, as a developer's do.
    void StartGame() {
        Launch launch;
        launch.Server = Below(5) != 0;
        if (Below(2))
            launch.Settings = R"("Merge2": true)";
        launch.Seed = random();
        game.Start(launch);
    }

    void CheckBalances(int move) {
        if (!game.IsPlaying())
            return;
        for (const GameParamType currency : Currencies) {
            const double value = game.Get<ICurrencySystem>().GetCurrencyValue(currency);
            ASSERT_GE(value, 0) << "move " << move << ": " << EnumName(currency);
        }
    }

    bool IsAtTheHud() {
        return game.IsPlaying() && !IsTutorialRunning(game) && !game.Get<WindowsSystem>().IsWindowOpened();
    }

    // Follows what a tutorial shows and closes windows until only the HUD is left.
    void FindTheHud(SimplePlayer& player) {
        for (int tap = 0; tap < LongestRecovery && !IsAtTheHud(); ++tap) {
            if (!game.IsRunning())
                StartGame();
            if (!game.IsPlaying())
                game.RunUntilPlaying();
            else if (IsTutorialRunning(game)) {
                if (!TapWhatTutorialShows(game))
                    game.RunFor(0.5f);
            } else
                player.CloseWindow();
        }
    }

    // However the game was left, a player can always find the HUD again and open a window from it.
    void CheckNotStuck(int move) {
        const auto where = [&] {
            const TutorialConfig* step = game.IsRunning() ? game.Get<TutorialSystem>().GetConfig() : nullptr;
            return fmt::format(
                "move {} (tutorial {} step {}, buttons blocked {}, by the server {}, one allowed {}): {}", move,
                step ? step->Region : 0, step ? step->StepId : 0, BaseButton::IsBlocked(),
                BaseButton::IsServerSyncBlock(), BaseButton::AllowedTutorialButton() != nullptr,
                // Players in parallel would overwrite one picture.
                game.Screenshot(fmt::format("failures/RandomPlay-{}", seed)));
        };
        SimplePlayer player(game, world.Clock);
        // A tap while the HUD still slides in may miss, as a person's would, and a tutorial may begin meanwhile; a
        // few tries must not all fail.
        bool answered = false;
        for (int attempt = 0; attempt < 3 && !answered; ++attempt) {
            FindTheHud(player);
            ASSERT_TRUE(IsAtTheHud()) << "no way back to the HUD at " << where();
            game.RunFor(1);
            if (!IsAtTheHud())
                continue;
            game.Tap(Player::PixelOf(game.Find("MainWindow/Settings")));
            answered = game.RunUntil([&] { return game.Get<WindowsSystem>().IsWindowOpened(); }, 3);
        }
        ASSERT_TRUE(answered) << "the HUD does not answer at " << where();
        player.CloseWindow();
    }

    const uint64_t seed;
    std::mt19937_64 random;
};

TEST_F(RandomPlay, NeverCrashesSticksOrOwesMoney) {
    const int moves = static_cast<int>(SoakSetting("MOVES", 200'000));
    StartGame();
    for (int move = 1; move <= moves; ++move) {
        Move();
        ASSERT_NO_FATAL_FAILURE(CheckBalances(move));
        if (move % MovesBetweenChecks == 0) {
            ASSERT_NO_FATAL_FAILURE(CheckNotStuck(move));
            fmt::print("{} moves, {:.0f} hours played, {} launches, location {}, {:.3g} coins\n", move,
                       world.Clock.MonotonicSeconds() / 3600, game.GetLaunchCount(),
                       game.Get<LevelSystem>().GetLevelId(),
                       game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft));
            std::fflush(stdout);
        }
    }
}

} // namespace
} // namespace tillside
