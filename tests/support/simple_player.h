#pragma once

#include "support/errands.h"

#include <functional>
#include <map>
#include <set>

namespace tillside {

class IClock;

// Plays the game as an attentive person who pays nothing: only by taps and drags, and at a human speed.
// It keeps nothing of the game between two taps, so the game may be restarted under it at any time.
class SimplePlayer {
public:
    // Something that was done.
    struct Entry {
        double Seconds = 0;
        int Location = 0;
        Deed Kind{};
        std::string What;
        double Coins = 0;
    };
    // The coins that came in at a location, and how many of them were the visitors' tips.
    struct Earnings {
        double Coins = 0;
        double Tips = 0;
    };

    SimplePlayer(GameDriver& game, const IClock& clock) : _game(game), _clock(clock) {}

    // Playing. Each throws, with a screenshot, when the player is stuck.
    void PlayUntil(const std::function<bool()>& done);
    void PlayFor(double seconds);
    // Until that location has loaded.
    void PlayUntilLocation(int levelId);

    // What has happened. Only the time spent in the calls above counts.
    double GetSeconds() const { return _seconds; }
    const std::vector<Entry>& GetDiary() const { return _diary; }
    int Count(Deed kind) const;
    const std::set<int>& GetTutorialsSeen() const { return _tutorialsSeen; }
    const std::map<int, Earnings>& GetEarnings() const { return _earnings; }
    // One line for each entry.
    std::string PrintDiary() const;

    // One tap towards closing the open window, by its own buttons or beside it.
    void CloseWindow();

private:
    void TakeTurn();
    void Pursue(const Errand& errand);
    bool CanTap(const Node& node) const;
    void Tap(const Node& node, float pauseSeconds);
    // Scrolls its list, or pans the world. False when that would not help.
    bool TryDragIntoView(const Node& node);
    void Note(const Errand& errand);
    void CheckNotStuck() const;
    // Each rise of the balance between two turns is income; what a turn spends is never more than it brings in.
    void CountEarnings();

    GameDriver& _game;
    const IClock& _clock;
    double _seconds = 0;
    std::vector<Entry> _diary;
    std::set<int> _tutorialsSeen;
    std::map<int, Earnings> _earnings;
    int _countedLocation = 0;
    double _countedCoins = 0;
    // What the open window is for.
    std::string _subject;
    // What the player has been trying to do, and since when.
    std::string _intent;
    double _intentSince = 0;
};

} // namespace tillside
