#include "events/framework/event1_cheats_system.h"

#include "core/settings/project_settings.h"
#include "economy/boxes/store_box_storage_system.h"
#include "economy/currency/currency_system.h"
#include "engine/canvas/text_input.h"
#include "engine/input/input.h"
#include "progression/tasks/level_tasks.h"
#include "screens/ports/cheats.h"
#include "ui/windows/windows_system.h"

#include <array>

namespace tillside {

class Event1LeaderboardsWindow;

namespace {

struct Shortcut {
    Key Which;
    void (*Run)(Event1CheatsSystem&);
};

template <void (Event1CheatsSystem::*Method)()>
void Call(Event1CheatsSystem& cheats) {
    (cheats.*Method)();
}

constexpr auto Shortcuts = std::to_array<Shortcut>({
    {Key::P, Call<&Event1CheatsSystem::Pause>},
    {Key::W, [](Event1CheatsSystem&) { ICheats::CheckTimeScale(3); }},
    {Key::E, [](Event1CheatsSystem&) { ICheats::CheckTimeScale(10); }},
    {Key::S, Call<&Event1CheatsSystem::AddSoft>},
    {Key::H, Call<&Event1CheatsSystem::AddHard>},
    {Key::T, Call<&Event1CheatsSystem::AddTokens>},
    {Key::Q, Call<&Event1CheatsSystem::CompleteFirstTask>},
    {Key::L, Call<&Event1CheatsSystem::OpenLeaderboard>},
    {Key::B, Call<&Event1CheatsSystem::AddBoxes>},
});

} // namespace

Event1CheatsSystem::Event1CheatsSystem() = default;

void Event1CheatsSystem::Tick(float) {
    if (!_settings->Cheats || TextInput::IsAnyFocused())
        return;
    for (const Shortcut& shortcut : Shortcuts) {
        if (Input::Current().KeyWentDown(shortcut.Which))
            shortcut.Run(*this);
    }
}

void Event1CheatsSystem::Pause() {
    Time::SetScale(Time::GetScale() >= 1 ? 0 : 1);
}

void Event1CheatsSystem::AddSoft() {
    _currencies->AddCurrency(GameParamType::Soft, _currencies->GetCurrencyValue(GameParamType::Soft) * 5,
                             GetRewardPlace::None);
}

// The festival's gems are the server's: the amount goes there, and comes back as the mirrored value.
void Event1CheatsSystem::AddHard() {
    constexpr double Amount = 9000;
    _currencies->AddHardCurrencyValue(Amount, GetRewardPlace::Cheats);
}

void Event1CheatsSystem::AddTokens() {
    _currencies->AddCurrency(GameParamType::Tokens, 1000, GetRewardPlace::None);
}

void Event1CheatsSystem::CompleteFirstTask() {
    _tasks->CompleteCurrentTask();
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
