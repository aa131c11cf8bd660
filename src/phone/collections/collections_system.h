#pragma once

#include "core/bus/event_receiver.h"
#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "economy/ports/collections_system.h"
#include "engine/container/inject.h"
#include "phone/collections/collection_data.h"

#include <memory>
#include <vector>

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class IBadgeFactory;
class IGallerySystem;
class Preferences;
struct LevelTables;
struct SaveKeys;

// Counts the game's events into sets of photos: each target reached unlocks the next photo of a collection, and the
// next target is higher. Collections that count the same event take it one after the other, in the order of their ids.
class CollectionsSystem final : public ICollectionsSystem,
                                public IEventReceiver,
                                public IInitGameLogic,
                                public ILoadSystem {
public:
    // After each photo that a collection unlocks.
    Event<int> OnCollectionItemUpdate;
    // When a collection is found finished, which may be said more than once.
    Event<int> OnCollectionFinished;

    CollectionsSystem();
    ~CollectionsSystem() override;

    // The table's rows, in its order.
    const std::vector<CollectionConfig>& GetConfigs() const;
    // Null for an id that names no collection.
    ICollectionItemData* GetCollectionItemData(int id) const;
    int GetNotSeenItemsCount(int collectionId) const override;
    // The player has looked at its unlocked photos.
    void SetCollectionItemsViewed(int id);
    void FinishCollectionByInApp(int id) override;
    // Whether it takes its events: it is finished, or none of its chain before it is unfinished.
    bool IsCollectionActive(int id) const;
    // The last unfinished collection of its chain before it, which stands in its way; null for none.
    ICollectionItemData* GetPreviousCollectionToFinishNeed(int id) const;

    AppEventType GetReceiverType() const override { return AppEventType::Collections; }
    void OnGameEvent(GameEvents gameEvent, const EventArgs& args) override;

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;

private:
    struct CollectionSaveData;

    CollectionData* Find(int id) const;
    int CountPhotos(int collectionId) const;
    void CheckReward(CollectionData& collection);
    // The first `count` photos of the collection, as far as the table has them.
    void UnlockPhotos(const CollectionData& collection, int count);
    void UpdateBadges();
    double GetTargetCountToNextReward(const CollectionData& collection) const;
    void Apply(const std::vector<CollectionSaveData>& saved, bool fromOldTargets);

    Inject<GameBalanceConfigs> _balance{this};
    Inject<LevelTables> _tables{this};
    Inject<SaveKeys> _keys{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<IGallerySystem> _gallery{this};
    Inject<GameFlags> _flags{this};
    Inject<Preferences> _preferences{this};

    // In table order. Each is held apart, so that a window's handle stays good.
    std::vector<std::unique_ptr<CollectionData>> _collections;
};

} // namespace tillside
