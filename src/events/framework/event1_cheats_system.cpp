#include "events/framework/event1_cheats_system.h"

#include "economy/boxes/store_box_storage_system.h"
#include "economy/currency/currency_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class Event1LeaderboardsWindow;

Event1CheatsSystem::Event1CheatsSystem() = default;

// The festival's gems are the server's: the amount goes there, and comes back as the mirrored value.
void Event1CheatsSystem::AddHard() {
    constexpr double Amount = 9000;
    _currencies->AddHardCurrencyValue(Amount, GetRewardPlace::Cheats);
}

// The second kind of festival shares these keys, and its screens have no standings of the first kind to open.
void Event1CheatsSystem::OpenLeaderboard() {
    if (_windows->GetBaseWindow<Event1LeaderboardsWindow>())
        _windows->OpenWindow<Event1LeaderboardsWindow>();
}

void Event1CheatsSystem::AddBoxes() {
    constexpr int Each = 5;
    for (const GameParamType box : {GameParamType::Box1, GameParamType::Box2, GameParamType::Box3})
        _boxes->Change(box, Each);
}

} // namespace tillside
