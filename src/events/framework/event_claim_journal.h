#pragma once

#include "core/lifecycle/load_system.h"
#include "core/vocabulary/reward.h"
#include "engine/container/inject.h"
#include "engine/data/reflect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tillside {

class ISaveSystem;
class Preferences;
struct SaveKeys;

// A claim of an event's rewards that went to the server and is not yet paid.
struct EventClaim {
    std::string EventName;
    std::vector<Reward> Rewards;

    RECORD(EventName, Rewards)
};

// The claims that wait for the server's word. Each is saved before its request goes out, so that a claim
// whose answer was lost, also to a closed or killed game, can be settled once the server is asked again; and each
// leaves the journal as its rewards are paid, which happens once.
class EventClaimJournal final : public ILoadSystem {
public:
    EventClaimJournal();

    const std::vector<EventClaim>& Claims() const { return _claims; }

    // Writes the claim down, in place of an earlier one of the same event, and uploads the save at once.
    void Write(std::string eventName, std::vector<Reward> rewards);
    // The rewards to pay now that the server has confirmed the claim, which leaves the journal; nothing when it holds
    // no claim of the event, since that one is paid already. Gems and prestige are the server's, and this device pays
    // them once for each event: a start takes the cloud's save, which may still hold the claim if the game died before
    // the save after the payment went up, while the server already holds the gems.
    std::optional<std::vector<Reward>> Settle(std::string_view eventName);
    // A claim that the server never took: its result is still offered, to be claimed again.
    void Drop(std::string_view eventName);

    bool Load(bool clearData) override;
    SaveData GetData() override;

private:
    std::vector<EventClaim>::iterator Find(std::string_view eventName);
    // Records that this device has paid the server's part of the event's claim; false when it already had.
    bool MarkServerPartPaid(std::string_view eventName);

    Inject<SaveKeys> _keys{this};
    Inject<ISaveSystem> _saves{this};
    // Beside the save and never in it, so that a cloud copy can't take it back.
    Inject<Preferences> _device{this};
    std::vector<EventClaim> _claims;
};

} // namespace tillside
