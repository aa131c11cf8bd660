/*
 * Saves and restores the wallet of an event's level, and refreshes its hard currency from the
 * server. GetData writes the currencies into one record under the wallet's key, and Load puts them
 * back through SetValue. Hard takes another path: UpdateHardValue sets it from the server's
 * answer.
 */
#include "events/level/event1_currency_system.h"

#include "core/lifecycle/saves.h"
#include "engine/base/error.h"
#include "engine/data/reflect.h"
#include "online/server/server_system.h"

namespace tillside {

namespace {

// A further currency needs a field here, a place in the RECORD list, and a line in both Load and
// GetData.
struct EventCurrencySaveData {
    double Soft = 0;
    double Hard = 0;
    double Tokens = 0;
    double Tickets = 0;
    double TavokiGold = 0;
    double MiniGameTickets = 0;
    double Income = 0;

    RECORD(Soft, Hard, Tokens, Tickets, TavokiGold, MiniGameTickets, Income)
};

} // namespace

EventCurrencySystem::EventCurrencySystem(std::string saveKey)
    : BaseCurrencySystem(GameParamOwnerType::EventCurrencySystem), _saveKey(std::move(saveKey)) {}

Task<bool> EventCurrencySystem::AddPrestigeCurrencyValue(double /*changeValue*/, GetRewardPlace /*place*/) {
    // With no co_await or co_return this is a plain function, so the error leaves the call itself
    // and not a later await.
    throw Error("An event's level has no prestige currency");
}

Task<> EventCurrencySystem::UpdateHardValue() {
    const RemoteParamRequestResult answer = co_await GetHardParam();
    // After a failed answer the wallet keeps the hard value it had.
    if (answer.Succeeded())
        SetValue(GameParamType::Hard, answer.Value);
}

bool EventCurrencySystem::Load(bool clearData) {
    const std::optional<EventCurrencySaveData> record = Saves::Read<EventCurrencySaveData>(_saveKey);
    if (!record || clearData)
        return true;
    using enum GameParamType;
    // Hard is left out on purpose of the order of calls: a saved amount could otherwise replace
    // one that UpdateHardValue has already fetched.
    SetValue(Soft, record->Soft);
    SetValue(Tokens, record->Tokens);
    SetValue(Tickets, record->Tickets);
    SetValue(TavokiGold, record->TavokiGold);
    SetValue(MiniGameTickets, record->MiniGameTickets);
    SetValue(Income, record->Income);
    return true;
}

SaveData EventCurrencySystem::GetData() {
    using enum GameParamType;
    return Saves::Write(_saveKey, EventCurrencySaveData{.Soft = GetCurrencyValue(Soft),
                                                        .Hard = GetCurrencyValue(Hard),
                                                        .Tokens = GetCurrencyValue(Tokens),
                                                        .Tickets = GetCurrencyValue(Tickets),
                                                        .TavokiGold = GetCurrencyValue(TavokiGold),
                                                        .MiniGameTickets = GetCurrencyValue(MiniGameTickets),
                                                        .Income = GetCurrencyValue(Income)});
}

} // namespace tillside
