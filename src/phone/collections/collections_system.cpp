/*
 * Turns game events into unlocked photos and keeps that progress in the save. InitGameLogic builds
 * one CollectionData per balance row and hooks CheckReward to its progress event; Load then fills
 * these objects, so it has to run afterwards. An event goes to one collection, and once the target
 * is met CheckReward hands out a photo, sets the next target, unlocks the photo in the gallery and
 * refreshes the badges. The seen and unseen reward counts drive the targets, the gallery unlocks
 * and the badge number.
 */
#include "phone/collections/collections_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/state/game_flags.h"
#include "economy/ports/gallery_system.h"
#include "engine/storage/preferences.h"
#include "ui/ports/badge_factory.h"

#include <algorithm>
#include <cmath>

namespace tillside {

// The target is not stored: Apply works it out again from the two reward counts, so a change to a
// collection's BaseTarget or K also moves the target of a saved game. GetData fills the fields by
// position, so their order matters.
struct CollectionsSystem::CollectionSaveData {
    int ID = 0;
    double ProgressCount = 0;
    int SeenRewardsCount = 0;
    int NotSeenRewardsCount = 0;

    RECORD(ID, ProgressCount, SeenRewardsCount, NotSeenRewardsCount)
};

namespace {

// How far an older save was towards its next photo, when the whole collection had one target spread evenly over its
// photos. In single precision, as it was written.
float OldProgressToNextReward(double count, double oldTarget, int photos) {
    // For counts from 0 up, this also keeps a target of 0 out of the division below.
    if (count >= oldTarget)
        return 1;
    const auto fraction = static_cast<float>(count / oldTarget);
    const auto steps = static_cast<float>(photos);
    // With 35 of 100 over 5 photos the fraction is 0.35 and one step of 0.2 is passed, so the
    // result is (0.35 - 0.2) / (0.4 - 0.2) = 0.75 of the way to the second photo.
    const float passed = std::floor(fraction * steps);
    return (fraction - passed / steps) / ((passed + 1) / steps - passed / steps);
}

} // namespace

CollectionsSystem::CollectionsSystem() = default;
CollectionsSystem::~CollectionsSystem() = default;

const std::vector<CollectionConfig>& CollectionsSystem::GetConfigs() const {
    return _balance->MainGame().Collections;
}

ICollectionItemData* CollectionsSystem::GetCollectionItemData(int id) const {
    return Find(id);
}

CollectionData* CollectionsSystem::Find(int id) const {
    for (const auto& collection : _collections) {
        if (collection->GetConfig().ID == id)
            return collection.get();
    }
    return nullptr;
}

int CollectionsSystem::GetNotSeenItemsCount(int collectionId) const {
    if (collectionId != AllCollections) {
        const CollectionData* collection = Find(collectionId);
        return collection ? collection->GetNotSeenRewardsCount() : 0;
    }
    int count = 0;
    for (const auto& collection : _collections)
        count += collection->GetNotSeenRewardsCount();
    return count;
}

void CollectionsSystem::SetCollectionItemsViewed(int id) {
    if (CollectionData* collection = Find(id)) {
        // 3 seen and 2 new become 5 seen and 0 new; the cap below holds the sum to the
        // collection's total.
        const int seen = collection->GetSeenRewardsCount() + collection->GetNotSeenRewardsCount();
        collection->SetRewardCounts(std::min(collection->GetTotalRewardsCount(), seen), 0);
        collection->OnDataUpdate();
        collection->OnProgressUpdate(*collection);
    }
    UpdateBadges();
}

void CollectionsSystem::FinishCollectionByInApp(int id) {
    CollectionData* collection = Find(id);
    if (!collection)
        return;
    // The mark goes on first because CheckReward reads it: where it hands out photos, a finished
    // collection gets all that remain instead of one.
    collection->MarkFinished();
    CheckReward(*collection);
    OnCollectionFinished(id);
}

bool CollectionsSystem::IsCollectionActive(int id) const {
    const CollectionData* collection = Find(id);
    if (!collection)
        return false;
    return collection->IsFinished() || !GetPreviousCollectionToFinishNeed(id);
}

ICollectionItemData* CollectionsSystem::GetPreviousCollectionToFinishNeed(int id) const {
    const CollectionData* collection = Find(id);
    if (!collection)
        return nullptr;
    ICollectionItemData* previous = nullptr;
    for (const auto& other : _collections) {
        const CollectionConfig& config = other->GetConfig();
        // A later match replaces an earlier one, so the result is the last in table order, not the
        // highest id. With 1, 2 and 3 on one action and 1 and 2 unfinished, asking for 3 gives 2.
        if (config.ID < id && config.Action == collection->GetConfig().Action && !other->IsFinished())
            previous = other.get();
    }
    return previous;
}

// Only the first collection of the event that is still short of its target counts it.
void CollectionsSystem::OnGameEvent(GameEvents gameEvent, const EventArgs& /*args*/) {
    // Events that come before this flag is set are dropped, not kept for later.
    if (!_flags->Has(GameFlag::PhoneUsageUnlocked))
        return;
    for (const auto& collection : _collections) {
        if (collection->GetConfig().Action == gameEvent && !collection->IsCompleted()) {
            collection->OnCollectionAction(gameEvent);
            return;
        }
    }
}

void CollectionsSystem::CheckReward(CollectionData& collection) {
    const int total = collection.GetTotalRewardsCount();
    const int seen = collection.GetSeenRewardsCount();
    if (collection.IsCompleted() && collection.HasAllRewards()) {
        collection.MarkFinished();
        OnCollectionFinished(collection.GetConfig().ID);
        return;
    }
    if (!collection.IsCompleted())
        return;
    // A finished collection gets the rest at once: with 4 of 10 seen, 6 become new and all 10 are
    // unlocked. Otherwise one more becomes new: 4 seen and 1 new make 2 new, and the first 6 are
    // unlocked. Unless that was the last photo, the count restarts from 0, so a surplus over the
    // old target is not carried on.
    if (collection.IsFinished()) {
        collection.SetRewardCounts(seen, total - seen);
    } else {
        collection.SetRewardCounts(seen, collection.GetNotSeenRewardsCount() + 1);
        if (collection.HasAllRewards())
            collection.MarkFinished();
        else
            collection.SetCounts(0, GetTargetCountToNextReward(collection));
    }
    const int id = collection.GetConfig().ID;
    UnlockPhotos(collection, collection.IsFinished() ? total : seen + collection.GetNotSeenRewardsCount());
    OnCollectionItemUpdate(id);
    UpdateBadges();
    if (collection.IsFinished())
        OnCollectionFinished(id);
}

void CollectionsSystem::UnlockPhotos(const CollectionData& collection, int count) {
    // Photos already unlocked use up the count too, so callers pass the total and not the
    // increase: 3 with the first two open unlocks just the third.
    for (const PhotoConfig& photo : _tables->Photos) {
        if (count <= 0)
            return;
        if (photo.CollectionId != collection.GetConfig().ID)
            continue;
        if (!_gallery->IsGalleryItemUnlocked(photo.ID))
            _gallery->UnlockGalleryItem(photo.ID);
        --count;
    }
}

void CollectionsSystem::UpdateBadges() {
    _badges->UpdateBadges(BadgeNotificationType::Collection, GetNotSeenItemsCount(AllCollections));
    _badges->UpdateBadges(BadgeNotificationType::PhoneNotifications);
}

// The targets grow with the photos unlocked: the factor in single precision, the target in double.
double CollectionsSystem::GetTargetCountToNextReward(const CollectionData& collection) const {
    const int unlocked = collection.GetSeenRewardsCount() + collection.GetNotSeenRewardsCount();
    const CollectionConfig& config = collection.GetConfig();
    if (unlocked < 1)
        return config.BaseTarget;
    // BaseTarget 10 and K 1.5 with 3 unlocked give a factor of 4.5 and a target of 45. The
    // precision can decide the rounding: with K 0.7 and 1 unlocked the float lies just under 0.7,
    // so the target is 6, where a double would give 7.
    const float factor = config.K * static_cast<float>(unlocked);
    return std::floor(config.BaseTarget * static_cast<double>(factor));
}

int CollectionsSystem::CountPhotos(int collectionId) const {
    return static_cast<int>(std::ranges::count(_tables->Photos, collectionId, &PhotoConfig::CollectionId));
}

void CollectionsSystem::InitGameLogic() {
    // Destroys the earlier collections, and with them the objects behind any pointer
    // GetCollectionItemData gave out.
    _collections.clear();
    for (const CollectionConfig& config : _balance->MainGame().Collections) {
        auto& collection = *_collections.emplace_back(std::make_unique<CollectionData>(config, CountPhotos(config.ID)));
        collection.OnProgressUpdate.Add(this, &CollectionsSystem::CheckReward);
    }
}

// The older record is read only while the newer one is missing: the cloud can bring the older key back after it was
// deleted here, and it must not be taken over later progress.
bool CollectionsSystem::Load(bool /*clearData*/) {
    const auto saved = Saves::Read<std::vector<CollectionSaveData>>(_keys->Collections);
    const bool hasOld = !Saves::GetSaveDataByKey(_keys->OldCollections).empty();
    if (!saved && hasOld)
        Apply(Saves::Read<std::vector<CollectionSaveData>>(_keys->OldCollections)
                  .value_or(std::vector<CollectionSaveData>()),
              true);
    else if (saved)
        Apply(*saved, false);
    if (hasOld)
        _preferences->DeleteKey(_keys->OldCollections);
    return true;
}

void CollectionsSystem::Apply(const std::vector<CollectionSaveData>& saved, bool fromOldTargets) {
    for (const CollectionSaveData& entry : saved) {
        CollectionData* collection = Find(entry.ID);
        // A saved id that the table lacks is dropped, and the next GetData will not write it.
        if (!collection)
            continue;
        // The counts go in first because GetTargetCountToNextReward reads them.
        collection->SetRewardCounts(entry.SeenRewardsCount, entry.NotSeenRewardsCount);
        const double target = GetTargetCountToNextReward(*collection);
        if (!fromOldTargets) {
            collection->SetProgress(entry.ProgressCount, target);
            continue;
        }
        const float progress = OldProgressToNextReward(entry.ProgressCount, collection->GetConfig().OldTargetValue,
                                                       collection->GetTotalRewardsCount());
        // A progress of 0.75 towards a new target of 45 becomes a count of 33, rounded down.
        collection->SetProgress(std::floor(target * static_cast<double>(progress)), target);
        UnlockPhotos(*collection, entry.SeenRewardsCount + entry.NotSeenRewardsCount);
    }
}

SaveData CollectionsSystem::GetData() {
    std::vector<CollectionSaveData> records;
    for (const auto& collection : _collections) {
        records.push_back({collection->GetConfig().ID, collection->GetCurrentCount(), collection->GetSeenRewardsCount(),
                           collection->GetNotSeenRewardsCount()});
    }
    return Saves::Write(_keys->Collections, records);
}

} // namespace tillside
