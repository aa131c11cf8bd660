/*
 * Plays the game in turns, by taps and drags, and keeps a diary of what it did. PlayUntil repeats
 * TakeTurn, which follows a running tutorial or else asks ChooseErrand what to do and takes one
 * step towards it. The errand is chosen anew each turn and only its subject is carried over, so an
 * interrupted one is picked up from whatever the screen shows by then. The clock is read around
 * each turn, and the sum dates the diary and tells when the player has been at one intent for too
 * long.
 */
#include "support/simple_player.h"

#include "core/loading/level_system.h"
#include "economy/currency/currency_system.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "support/follow_tutorial.h"
#include "support/game_driver.h"
#include "ui/windows/base_window.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace tillside {
namespace {

// How long the player takes over a tap, over one more on the same button, and over a line of the tutorial.
constexpr float TapSeconds = 0.5f;
constexpr float RepeatSeconds = 0.15f;
constexpr float ReadingSeconds = 1.5f;

constexpr double LongestAttemptSeconds = 120;
constexpr double LongestWaitSeconds = 600;
constexpr std::string_view Waiting = "wait for something to do";

constexpr int DragFrames = 20;
// A finger that rests before it lifts flings nothing.
constexpr float RestSeconds = 0.4f;
constexpr float LongestDragShare = 0.2f;

bool IsInWorld(const Node& node) {
    const Canvas* canvas = node.FindAbove<Canvas>();
    return !canvas || canvas->GetSpace() == CanvasSpace::World;
}

bool IsOnScreen(Vec2 pixel) {
    return Rect{{}, Screen::GetSize()}.Contains(pixel);
}

// A hit on something below the node counts as the node, such as a label on a button.
bool IsHitAt(Vec2 pixel, const Node& node) {
    const Node* hit = Pointer::HitTest(pixel);
    return IsOnScreen(pixel) && hit && (hit == &node || hit->IsUnder(node));
}

// For things in the world it is enough that no part of the interface lies over the pixel; hitting
// nothing at all is fine.
bool IsUncovered(Vec2 pixel) {
    const Node* hit = Pointer::HitTest(pixel);
    return IsOnScreen(pixel) && (!hit || IsInWorld(*hit));
}

// Beside any popup.
Vec2 ScreenEdge() {
    return {2, Screen::GetSize().Y / 2};
}

bool IsWindowOpen(const GameDriver& game) {
    return game.Get<WindowsSystem>().IsWindowOpened();
}

std::string Describe(const Errand& errand) {
    return errand.Detail.empty() ? errand.Subject : errand.Subject + " " + errand.Detail;
}

} // namespace

void SimplePlayer::PlayUntil(const std::function<bool()>& done) {
    // `done` is asked only while the game can be played, because it may need services of the
    // level, as in PlayUntilLocation.
    while (!_game.IsPlaying() || !done()) {
        const double start = _clock.MonotonicSeconds();
        TakeTurn();
        _seconds += _clock.MonotonicSeconds() - start;
        CheckNotStuck();
    }
}

void SimplePlayer::PlayFor(double seconds) {
    PlayUntil([this, end = _seconds + seconds] { return _seconds >= end; });
}

void SimplePlayer::PlayUntilLocation(int levelId) {
    PlayUntil([&] { return _game.Get<LevelSystem>().GetLevelId() == levelId; });
}

int SimplePlayer::Count(Deed kind) const {
    return static_cast<int>(std::ranges::count(_diary, kind, &Entry::Kind));
}

std::string SimplePlayer::PrintDiary() const {
    std::string text = "seconds\tlocation\tcoins\tdeed\n";
    for (const Entry& entry : _diary)
        text += fmt::format("{:.0f}\t{}\t{:.3g}\t{}\n", entry.Seconds, entry.Location, entry.Coins, entry.What);
    return text;
}

void SimplePlayer::TakeTurn() {
    // The time restarts only when the text changes, so repeating an intent lets its age grow.
    const auto intend = [this](std::string_view intent) {
        if (std::exchange(_intent, intent) != intent)
            _intentSince = _seconds;
    };

    if (!_game.IsPlaying())
        return _game.RunUntilPlaying();
    // Comes before the turn's own taps, so what came in since the last turn is booked before a
    // purchase lowers the balance.
    CountEarnings();

    if (const int tutorial = RunningTutorial(_game)) {
        intend(fmt::format("follow tutorial {}", tutorial));
        if (_tutorialsSeen.insert(tutorial).second)
            Note({Deed::Lesson, "tutorial", std::to_string(tutorial)});
        // With no subject, a window left open by the tutorial belongs to no errand and is closed
        // first.
        _subject.clear();
        const bool isSpeech = _game.IsShown("TutorialWindow/Speech");
        _game.RunFor(isSpeech ? ReadingSeconds : TapSeconds);
        if (_game.IsPlaying() && IsTutorialRunning(_game))
            TapWhatTutorialShows(_game);
        return;
    }

    const std::optional<Errand> errand = ChooseErrand(_game, _subject);
    // The detail is part of the text, so going from "to 4" to "to 5" counts as progress.
    intend(errand ? Describe(*errand) : Waiting);
    if (IsWindowOpen(_game) && (!errand || errand->Subject != _subject))
        CloseWindow();
    else if (errand)
        Pursue(*errand);
    else
        _game.RunFor(TapSeconds);
}

// Takes the furthest step of the route that can be taken.
void SimplePlayer::Pursue(const Errand& errand) {
    _subject = errand.Subject;
    // Going backwards keeps the player from tapping its way in again when the window is already
    // open. Three steps are tried as 2, 1, 0, and an empty route goes straight to CloseWindow.
    for (size_t step = errand.Route.size(); step-- > 0;) {
        Node* node = errand.Route[step];
        if (!node || !node->IsActive())
            continue;
        if (CanTap(*node)) {
            const bool isLast = step + 1 == errand.Route.size();
            // Noted before the tap, so the diary has the coins before paying and the location
            // before leaving.
            if (isLast)
                Note(errand);
            return Tap(*node, isLast && errand.Kind == Deed::LevelUp ? RepeatSeconds : TapSeconds);
        }
        if (TryDragIntoView(*node))
            return;
    }
    CloseWindow();
}

bool SimplePlayer::CanTap(const Node& node) const {
    const Vec2 pixel = Player::PixelOf(node);
    return IsInWorld(node) ? !IsWindowOpen(_game) && IsUncovered(pixel) : IsHitAt(pixel, node);
}

void SimplePlayer::Tap(const Node& node, float pauseSeconds) {
    _game.Tap(Player::PixelOf(node));
    _game.RunFor(pauseSeconds);
}

bool SimplePlayer::TryDragIntoView(const Node& node) {
    const ScrollView* list = node.FindAbove<ScrollView>();
    const Vec2 grip = list ? Player::PixelOf(list->GetNode()) : Screen::GetSize() / 2;
    const Vec2 target = Player::PixelOf(node);
    // What lies to the side of a list is on another page.
    const bool canDrag = list ? IsHitAt(grip, list->GetNode()) && IsOnScreen({target.X, grip.Y})
                              : IsInWorld(node) && !IsWindowOpen(_game);
    if (!canDrag)
        return false;

    // One drag covers at most a fifth of the screen's height, and later turns do the rest. On a
    // screen 1000 high, with the grip at 500 and the target at 1400, the wanted -900 is cut to
    // -200.
    const float reach = Screen::GetSize().Y * LongestDragShare;
    _game.Press(grip);
    _game.MoveTo(grip + Vec2{0, std::clamp(grip.Y - target.Y, -reach, reach)}, DragFrames);
    _game.RunFor(RestSeconds);
    _game.Release();
    _game.RunFor(TapSeconds);
    return true;
}

// By the way out that the front window has. One that is still moving has none yet.
void SimplePlayer::CloseWindow() {
    for (const auto& scene : Scenes::Current().GetAll()) {
        for (const BaseWindow* window : scene->GetRoot().FindAllBelow<BaseWindow>(Search::ActiveOnly)) {
            for (const char* name : {"Skip", "Tap", "Continue", "Close", "Cancel"}) {
                const Node* button = window->GetNode().FindNode(name);
                // CanTap fails for a button that something else covers, so a window behind another
                // is passed over.
                if (button && button->IsActive() && CanTap(*button))
                    return Tap(*button, TapSeconds);
            }
            // Tested and tapped at the screen's edge, since the popup itself may cover the middle.
            if (const Node* outside = window->GetNode().FindNode("Outside");
                outside && IsHitAt(ScreenEdge(), *outside)) {
                _game.Tap(ScreenEdge());
                return _game.RunFor(TapSeconds);
            }
        }
    }
    _game.RunFor(TapSeconds);
}

void SimplePlayer::Note(const Errand& errand) {
    const int location = _game.Get<LevelSystem>().GetLevelId();
    _diary.push_back({_seconds, location, errand.Kind, Describe(errand),
                      _game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft)});
    if (errand.Kind == Deed::Tip) {
        double amount = 0;
        // Reads back what CollectTip wrote. Text that isn't a number leaves the amount at 0.
        std::from_chars(errand.Detail.data(), errand.Detail.data() + errand.Detail.size(), amount);
        _earnings[location].Tips += amount;
    }
}

void SimplePlayer::CountEarnings() {
    const int location = _game.Get<LevelSystem>().GetLevelId();
    const double coins = _game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Soft);
    // Only rises within one location count: balances of 100, 130 and 50 add 30. The first balance
    // seen at a new location is just the starting point.
    if (location == _countedLocation && coins > _countedCoins)
        _earnings[location].Coins += coins - _countedCoins;
    _countedLocation = location;
    _countedCoins = coins;
}

void SimplePlayer::CheckNotStuck() const {
    const double seconds = _seconds - _intentSince;
    // Saving up may rightly take long, so waiting gets 600 s where an errand or a tutorial gets
    // 120.
    if (seconds > (_intent == Waiting ? LongestWaitSeconds : LongestAttemptSeconds)) {
        throw Error("After {:.0f} s of play, the player has been stuck for {:.0f} s at: {}. See {}", _seconds, seconds,
                    _intent, Player::ScreenshotOfFailure());
    }
}

} // namespace tillside
