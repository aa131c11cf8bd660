/*
 * Holds claims until they are settled and hands out their rewards then. The claims travel in the
 * save through Load and GetData, while the names of events already paid on this device sit in its
 * preferences. Write belongs before the server request and Settle after its confirmation. Settle
 * checks the device's list, so a claim that returns with an older save yields no second gems or
 * prestige.
 */
#include "events/framework/event_claim_journal.h"

#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "online/saves/save_system.h"

#include <algorithm>

namespace tillside {

namespace {

struct EventClaimsSaveData {
    std::vector<EventClaim> Claims;

    RECORD(Claims)
};

bool IsKeptByServer(const Reward& reward) {
    return reward.Type == GameParamType::Hard || reward.Type == GameParamType::Prestige;
}

} // namespace

EventClaimJournal::EventClaimJournal() = default;

void EventClaimJournal::Write(std::string eventName, std::vector<Reward> rewards) {
    if (auto claim = Find(eventName); claim != _claims.end())
        claim->Rewards = std::move(rewards);
    else
        _claims.push_back({std::move(eventName), std::move(rewards)});
    // A start takes the cloud's copy of the save, so the claim goes there; the claim's own request follows the upload.
    _saves->SaveToCloud();
}

std::optional<std::vector<Reward>> EventClaimJournal::Settle(std::string_view eventName) {
    const auto claim = Find(eventName);
    if (claim == _claims.end())
        return std::nullopt;
    // Moved out first, because the erase ends the claim that the iterator points to.
    std::vector<Reward> rewards = std::move(claim->Rewards);
    _claims.erase(claim);
    if (!MarkServerPartPaid(eventName)) {
        LogWarning("The claim of event {} came back with an older save; its gems were paid already", eventName);
        // The other types stay in the list: a save that still holds the claim was written before
        // they were paid.
        std::erase_if(rewards, IsKeptByServer);
    }
    return rewards;
}

bool EventClaimJournal::MarkServerPartPaid(std::string_view eventName) {
    std::vector<std::string> paid;
    try {
        // A key that isn't there reads as JSON null and gives an empty list. If the text can't be
        // parsed the assignment never happens, so paid is empty then too.
        paid = FromJson<std::optional<std::vector<std::string>>>(_device->GetString(_keys->EventClaimsPaidHere, "null"))
                   .value_or(paid);
    } catch (const Error& failure) {
        LogWarning("The list of claims paid here is unreadable, and starts again: {}", failure.what());
    }
    if (std::ranges::find(paid, eventName) != paid.end())
        return false;
    // Written before Settle returns the rewards, so a game that dies in between doesn't pay the
    // server's part a second time. A failed flush is only logged, and the payment goes on.
    paid.emplace_back(eventName);
    _device->SetString(_keys->EventClaimsPaidHere, ToJson(paid));
    try {
        _device->Flush();
    } catch (const Error& failure) {
        LogWarning("The payment of the claim of event {} was not written down: {}", eventName, failure.what());
    }
    return true;
}

void EventClaimJournal::Drop(std::string_view eventName) {
    if (const auto claim = Find(eventName); claim != _claims.end())
        _claims.erase(claim);
}

// Kept through a change of location: a claim is the player's, not the location's.
bool EventClaimJournal::Load(bool /*clearData*/) {
    if (const auto saved = Saves::Read<EventClaimsSaveData>(_keys->EventClaims))
        _claims = saved->Claims;
    return true;
}

SaveData EventClaimJournal::GetData() {
    return Saves::Write(_keys->EventClaims, EventClaimsSaveData{_claims});
}

std::vector<EventClaim>::iterator EventClaimJournal::Find(std::string_view eventName) {
    // Gives end() for an unknown name. The iterator holds only until the list next changes.
    return std::ranges::find(_claims, eventName, &EventClaim::EventName);
}

} // namespace tillside
