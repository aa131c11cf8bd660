/*
 * Maps keyboard keys to developer cheats and checks them once a frame. Tick leaves at once if
 * cheats are off or a text input has the focus; otherwise it walks the whole table and runs the
 * function of each key that went down.
 */
#include "progression/cheats/cheat_keys.h"

#include "core/settings/project_settings.h"
#include "economy/currency/currency_system.h"
#include "engine/canvas/text_input.h"
#include "engine/input/input.h"
#include "progression/tasks/level_tasks.h"

namespace tillside {
namespace {

struct CheatKey {
    Key Which;
    void (*Run)(CheatKeys&);
    // True makes Tick run the cheat again in every frame in which the key is held.
    bool RepeatsWhileHeld = false;
};

// Turns a member pointer into a plain function that fits Run. Virtual methods are still dispatched
// by the object, so a level's override is the one that runs.
template <auto Cheat>
void Call(CheatKeys& cheats) {
    (cheats.*Cheat)();
}

// B stands in two rows and one press runs both; a level acts on it through the method it
// overrides.
constexpr CheatKey Keys[] = {
    {Key::P, Call<&CheatKeys::Pause>},
    {Key::W, [](CheatKeys&) { ICheats::CheckTimeScale(3); }},
    {Key::E, [](CheatKeys&) { ICheats::CheckTimeScale(10); }},
    {Key::S, Call<&CheatKeys::AddSoft>},
    {Key::H, Call<&CheatKeys::AddHard>},
    {Key::T, Call<&CheatKeys::AddTokens>},
    {Key::I, Call<&CheatKeys::AddTickets>},
    {Key::M, Call<&CheatKeys::AddMiniGameTickets>},
    {Key::C, Call<&CheatKeys::OpenAllCardChars>},
    {Key::U, Call<&CheatKeys::AddItems>},
    {Key::N, Call<&CheatKeys::TestWrongPayment>, /*RepeatsWhileHeld=*/true},
    {Key::Q, Call<&CheatKeys::CompleteCurrentTask>},
    {Key::D, Call<&CheatKeys::AddNewItems>},
    {Key::B, Call<&CheatKeys::ResetBattlePass>},
    {Key::G, Call<&CheatKeys::AddBattlePassPoints>},
    {Key::V, Call<&CheatKeys::AddCustomersAndWorkSlots>},
    {Key::K, Call<&CheatKeys::SaveToCloud>},
    // A festival's own.
    {Key::L, Call<&CheatKeys::OpenLeaderboard>},
    {Key::B, Call<&CheatKeys::AddBoxes>},
};

} // namespace

CheatKeys::CheatKeys() = default;

void CheatKeys::Tick(float) {
    if (!_settings->Cheats || TextInput::IsAnyFocused())
        return;
    const Input& input = Input::Current();
    for (const CheatKey& key : Keys) {
        if (input.KeyWentDown(key.Which) || (key.RepeatsWhileHeld && input.IsKeyHeld(key.Which)))
            key.Run(*this);
    }
}

// At scale 3 the first press gives 0 and the second gives 1, not 3 again.
void CheatKeys::Pause() {
    Time::SetScale(Time::GetScale() >= 1 ? 0 : 1);
}

void CheatKeys::AddSoft() {
    // Adds five times the balance: 200 gains 1000 and becomes 1200, while a balance of 0 stays 0.
    _currencies->AddCurrency(GameParamType::Soft, _currencies->GetCurrencyValue(GameParamType::Soft) * 5,
                             GetRewardPlace::None);
}

void CheatKeys::AddTokens() {
    _currencies->AddCurrency(GameParamType::Tokens, 1000, GetRewardPlace::None);
}

void CheatKeys::CompleteCurrentTask() {
    _tasks->CompleteCurrentTask();
}

} // namespace tillside
