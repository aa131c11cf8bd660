/*
 * Carries out the developer cheats by calling the level's ordinary systems, so a cheat takes the
 * same path as play does from that call on. Most currency cheats go through Give and the card
 * cheats through AddToEveryCard. The battle pass and the piggy bank are optional, and their cheats
 * do nothing in a level without them.
 */
#include "app/cheats_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "core/settings/project_settings.h"
#include "core/state/game_param_factory.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/inventory/inventory_system.h"
#include "online/saves/save_system.h"
#include "online/time/main_time_system.h"
#include "screens/ports/battle_pass.h"
#include "screens/ports/piggy_bank.h"
#include "world/characters/spawning/character_spawning.h"

namespace tillside {

CheatsSystem::CheatsSystem() = default;

void CheatsSystem::SkipDay() {
    _time->SkipDay();
}

// Names no place for the reward, unlike AddHard, which reports Cheats.
void CheatsSystem::Give(GameParamType currency, double amount) {
    _currencies->AddCurrency(currency, amount, GetRewardPlace::None);
}

// Changes the hard currency directly instead of through Give. Only with the server on is the same
// amount also passed to AddHardCurrencyValue.
void CheatsSystem::AddHard() {
    constexpr double Amount = 9000;
    _currencies->Hard()->Change(Amount);
    if (_settings->Server)
        _currencies->AddHardCurrencyValue(Amount, GetRewardPlace::Cheats);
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
    // Gives one of each item for the body, apron and accessory slots, where AddItems gives five of
    // every item whatever its slot.
    for (const InventoryItemConfig& item : _balance->MainGame().InventoryItems) {
        if (item.SlotType == Body || item.SlotType == Apron || item.SlotType == Accessory)
            _inventory->AddItem(item.Id);
    }
}

// The limit is raised by one before the spawn check, so that the check can already count on it.
// Without such a parameter the limit step is skipped and the check still runs.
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
