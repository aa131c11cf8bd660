#include "app/cheats_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "core/settings/project_settings.h"
#include "core/state/game_param_factory.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/inventory/inventory_system.h"
#include "engine/canvas/text_input.h"
#include "online/saves/save_system.h"
#include "online/time/main_time_system.h"
#include "progression/tasks/level_tasks.h"
#include "screens/ports/battle_pass.h"
#include "screens/ports/piggy_bank.h"
#include "world/characters/spawning/character_spawning.h"

namespace tillside {

namespace {

struct Shortcut {
    Key Which;
    void (*Run)(CheatsSystem&);
    bool RepeatsWhileHeld = false;
};

template <auto Cheat>
void Call(CheatsSystem& cheats) {
    (cheats.*Cheat)();
}

constexpr Shortcut Shortcuts[] = {
    {Key::P, Call<&CheatsSystem::Pause>},
    {Key::W, [](CheatsSystem&) { CheatsSystem::CheckTimeScale(3); }},
    {Key::E, [](CheatsSystem&) { CheatsSystem::CheckTimeScale(10); }},
    {Key::S, Call<&CheatsSystem::AddSoft>},
    {Key::H, Call<&CheatsSystem::AddHard>},
    {Key::T, Call<&CheatsSystem::AddTokens>},
    {Key::I, Call<&CheatsSystem::AddTickets>},
    {Key::M, Call<&CheatsSystem::AddMiniGameTickets>},
    {Key::C, Call<&CheatsSystem::OpenAllCardChars>},
    {Key::U, Call<&CheatsSystem::AddItems>},
    {Key::N, Call<&CheatsSystem::TestWrongPayment>, /*RepeatsWhileHeld=*/true},
    {Key::Q, Call<&CheatsSystem::CompleteCurrentTask>},
    {Key::D, Call<&CheatsSystem::AddNewItems>},
    {Key::B, Call<&CheatsSystem::ResetBattlePass>},
    {Key::G, Call<&CheatsSystem::AddBattlePassPoints>},
    {Key::V, Call<&CheatsSystem::AddCustomersAndWorkSlots>},
    {Key::K, Call<&CheatsSystem::SaveToCloud>},
};

} // namespace

CheatsSystem::CheatsSystem() = default;

bool CheatsSystem::IsKeyDown(Key key) {
    return Input::Current().KeyWentDown(key);
}

void CheatsSystem::Tick(float) {
    if (!_settings->Cheats || TextInput::IsAnyFocused())
        return;
    for (const Shortcut& shortcut : Shortcuts) {
        if (IsKeyDown(shortcut.Which) || (shortcut.RepeatsWhileHeld && Input::Current().IsKeyHeld(shortcut.Which)))
            shortcut.Run(*this);
    }
}

void CheatsSystem::Pause() {
    Time::SetScale(Time::GetScale() >= 1 ? 0 : 1);
}

void CheatsSystem::SkipDay() {
    _time->SkipDay();
}

void CheatsSystem::Give(GameParamType currency, double amount) {
    _currencies->AddCurrency(currency, amount, GetRewardPlace::None);
}

void CheatsSystem::AddSoft() {
    Give(GameParamType::Soft, _currencies->GetCurrencyValue(GameParamType::Soft) * 5);
}

void CheatsSystem::AddHard() {
    constexpr double Amount = 9000;
    _currencies->Hard()->Change(Amount);
    if (_settings->Server)
        _currencies->AddHardCurrencyValue(Amount, GetRewardPlace::Cheats);
}

void CheatsSystem::AddTokens() {
    Give(GameParamType::Tokens, 1000);
}

void CheatsSystem::AddExp() {
    Give(GameParamType::Exp, 1000);
}

void CheatsSystem::AddTickets() {
    Give(GameParamType::Tickets, 5);
}

void CheatsSystem::AddMiniGameTickets() {
    Give(GameParamType::MiniGameTickets, 1);
}

void CheatsSystem::AddToEveryCard(int copies) {
    for (const auto& card : _cards->GetCards())
        card->AddCards(copies);
}

void CheatsSystem::OpenAllCardChars() {
    AddToEveryCard(1000);
}

void CheatsSystem::TestCharactersUnlock() {
    AddToEveryCard(50);
    Give(GameParamType::Tickets, 2000);
    Give(GameParamType::Tokens, 200'000);
}

void CheatsSystem::AddItems() {
    for (const InventoryItemConfig& item : _balance->MainGame().InventoryItems)
        _inventory->AddItems(item.Id, 5);
}

void CheatsSystem::AddNewItems() {
    using enum CharacterBodyPart;
    for (const InventoryItemConfig& item : _balance->MainGame().InventoryItems) {
        if (item.SlotType == Body || item.SlotType == Apron || item.SlotType == Accessory)
            _inventory->AddItem(item.Id);
    }
}

void CheatsSystem::CompleteCurrentTask() {
    _tasks->CompleteCurrentTask();
}

void CheatsSystem::AddCustomersAndWorkSlots() {
    if (GameParam* limit = _params->GetParam(GameParamOwnerType::SpawnSystem, GameParamType::Counter))
        limit->Change(1);
    _spawning->CheckCustomerSpawn();
}

void CheatsSystem::ResetBattlePass() {
    if (_battlePass)
        _battlePass->ResetBattlePass();
}

void CheatsSystem::AddBattlePassPoints() {
    if (_battlePass)
        _battlePass->AddPoints();
}

void CheatsSystem::PiggyBank() {
    if (_piggyBank)
        _piggyBank->FillIn();
}

void CheatsSystem::TestWrongPayment() {
    constexpr int Tips = 400;
    for (int tip = 0; tip < Tips; ++tip)
        AppEventProvider::TriggerEvent(AppEventType::Collections, GameEvents::CollectCashTip);
}

void CheatsSystem::SaveToCloud() {
    _saves->SaveToCloud();
}

} // namespace tillside
