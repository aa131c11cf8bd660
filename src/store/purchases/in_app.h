#pragma once

#include "core/balance/rows/store_rows.h"
#include "engine/base/event.h"

namespace tillside {

// One thing that the store sells in this level: its row, the purchases that are left, and its countdown.
class InApp final : public Object {
public:
    explicit InApp(InAppsConfig& config) : _config(config), _count(config.Count) {}

    // The countdown has moved, has reached 0, or was asked to run.
    Event<> UpdateEvent;
    Event<> ResetEvent;
    Event<> PlayEvent;

    // The row is shared with every user of the offer, and a seller may rewrite its price and rewards.
    InAppsConfig& GetConfig() const { return _config; }
    int GetId() const { return _config.Id; }

    // The purchases that are left. The count never refills, and goes below 0 for a row without a limit.
    int GetCount() const { return _count; }
    bool IsSoldOut() const { return _config.Count != 0 && _count <= 0; }
    // Counts one purchase. From the last one on, each restarts the countdown of a row with `Update`.
    void Change();

    // The countdown, in seconds; 0 while it doesn't run.
    float GetTime() const { return static_cast<float>(_time); }
    bool IsRunning() const { return _time > 0; }
    // For an offer that is sold only while its countdown runs.
    bool IsOfferOpen() const { return _count > 0 && IsRunning(); }
    // Starts it, unless it runs already.
    void Play();
    void Tick(float deltaTime);

    // Takes over a saved state, without any event.
    void Restore(int count, float time);
    // Drops all listeners.
    void Clear();

private:
    InAppsConfig& _config;
    int _count;
    // A frame is too small a step for a float that holds a week.
    double _time = 0;
};

// Whether the row is an offer pack with character cards among its rewards.
bool IsCharacterOffer(const InAppsConfig& row);

} // namespace tillside
