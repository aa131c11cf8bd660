#pragma once

#include "core/balance/rows/phone_rows.h"
#include "engine/base/event.h"

namespace tillside {

// What the windows see of a collection: how far its counter is on the way to the next photo, and its photos.
class ICollectionItemData : public Object {
public:
    // When anything shown changes.
    Event<> OnDataUpdate;

    const CollectionConfig& GetConfig() const { return *_config; }
    double GetCurrentCount() const { return _currentCount; }
    double GetTargetCount() const { return _targetCount; }
    float GetProgressValue() const { return static_cast<float>(_currentCount / _targetCount); }
    bool IsCompleted() const { return _currentCount >= _targetCount; }
    // Every photo is unlocked, or the collection was bought.
    bool IsFinished() const { return _isFinished; }
    int GetSeenRewardsCount() const { return _seenRewardsCount; }
    int GetNotSeenRewardsCount() const { return _notSeenRewardsCount; }
    // Its photos in the table.
    int GetTotalRewardsCount() const { return _totalRewardsCount; }
    // Its unlocked photos, seen or not, have reached its photos.
    bool HasAllRewards() const { return _seenRewardsCount + _notSeenRewardsCount >= _totalRewardsCount; }

protected:
    ICollectionItemData(const CollectionConfig& config, int totalRewards)
        : _config(&config), _targetCount(config.BaseTarget), _totalRewardsCount(totalRewards) {}

    const CollectionConfig* _config;
    double _currentCount = 0;
    double _targetCount;
    int _seenRewardsCount = 0;
    int _notSeenRewardsCount = 0;
    int _totalRewardsCount;
    bool _isFinished = false;
};

// A collection as its system changes it.
class CollectionData final : public ICollectionItemData {
public:
    // After the counter moved or the photos were viewed.
    Event<CollectionData&> OnProgressUpdate;

    CollectionData(const CollectionConfig& config, int totalRewards) : ICollectionItemData(config, totalRewards) {}

    // Counts one for an event of its kind, whatever the event carries, until the target is reached.
    void OnCollectionAction(GameEvents gameEvent);

    void SetRewardCounts(int seen, int notSeen) {
        _seenRewardsCount = seen;
        _notSeenRewardsCount = notSeen;
    }
    void SetCounts(double current, double target);
    // The counter stands at the target from then on. It raises nothing by itself.
    void MarkFinished();
    // Sets the counter, or with all the photos unlocked finishes the collection, which then counts no more.
    void SetProgress(double current, double target);
};

} // namespace tillside
