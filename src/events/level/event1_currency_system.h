#pragma once

#include "core/lifecycle/load_system.h"
#include "economy/currency/currency_system.h"

#include <string>

namespace tillside {

// The wallet of an event's level, from the event's own table and under a key of its own. With the server on, its hard
// currency mirrors the player's one balance there, the same one that the main game shows; it is read at the start and
// never uploaded from here. An event has no prestige currency.
class EventCurrencySystem : public BaseCurrencySystem, public ILoadSystem, public IInitSceneObjects {
public:
    Task<bool> AddPrestigeCurrencyValue(double changeValue, GetRewardPlace place) override;
    Task<> UpdateHardValue() override;

    // A record restores every currency but hard, which is only written. Always true.
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override { UpdateHardValue(); }

protected:
    explicit EventCurrencySystem(std::string saveKey);

private:
    std::string _saveKey;
};

class Event1CurrencySystem final : public EventCurrencySystem {
public:
    Event1CurrencySystem() : EventCurrencySystem("EVENT1_CURRENCY") {}
};

class Event2CurrencySystem final : public EventCurrencySystem {
public:
    Event2CurrencySystem() : EventCurrencySystem("EVENT2_CURRENCY") {}
};

} // namespace tillside
