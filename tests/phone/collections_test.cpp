/*
 * Checks the rules by which events earn photos, without the windows. The fixture sets up two
 * chained collections and a separate one, then sends events and compares the counts, the targets
 * and the photos the gallery reports as unlocked. Other tests write saved records to the device's
 * preferences and load them again, including a record in an older format. Two systems take part:
 * the collections keep the progress, and the gallery keeps which photos are open.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/bus/app_event_provider.h"
#include "core/lifecycle/saves.h"
#include "core/state/game_flags.h"
#include "economy/economy_rules.h"
#include "economy/rewards/reward_system.h"
#include "engine/storage/preferences.h"
#include "phone/collections/collections_system.h"
#include "phone/gallery/gallery_system.h"
#include "support/play.h"

namespace tillside {
namespace {

using enum GameEvents;
using testing::ElementsAre;

// Two collections of one chain and one of another. Offline, so that what the device holds is all there is.
class Collections : public Play {
protected:
    void SetUp() override {
        game.Start(Offline());
        auto& balance = const_cast<BalanceConfig&>(game.Get<GameBalanceConfigs>().DefaultBalance());
        // The first two share an action and so form a chain; the third stands alone.
        // OldTargetValue matters only to the migration test, which converts progress made towards
        // it.
        balance.Collections = {
            {.ID = 1, .TitleToken = "A", .Action = ServeVisitors, .OldTargetValue = 80, .BaseTarget = 10, .K = 1.5F},
            {.ID = 2, .TitleToken = "B", .Action = ServeVisitors, .OldTargetValue = 100, .BaseTarget = 10, .K = 1.5F},
            {.ID = 3, .TitleToken = "C", .Action = ReachRank, .BaseTarget = 2, .K = 1},
        };
        balance.Photos.clear();
        const auto addPhotos = [&](int collection, int count) {
            for (int index = 0; index < count; ++index) {
                // Ids run on from one collection to the next: 1 to 4 belong to collection 1, 5 to
                // 8 to collection 2 and 9 to 13 to collection 3.
                const int id = static_cast<int>(balance.Photos.size()) + 1;
                balance.Photos.push_back({.ID = id, .CollectionId = collection});
            }
        };
        addPhotos(1, 4);
        addPhotos(2, 4);
        addPhotos(3, 5);
        game.Get<GameFlags>().Set(GameFlag::PhoneUsageUnlocked, FlagScope::Global);
        game.GoToLevel(1);
        game.RunFor(1);
    }

    CollectionsSystem& System() { return game.Get<CollectionsSystem>(); }
    // A level start of the collections alone, on what the device holds.
    void Reload() {
        // The state is set up first and the saved record is then laid over it; the gallery isn't
        // reloaded, so its photos stay as they were.
        System().InitGameLogic();
        System().Load(false);
    }
    ICollectionItemData& Data(int id) { return *System().GetCollectionItemData(id); }
    // Each event counts as one, whatever numbers it carries: 5 and 2.5 are passed here, and nine
    // events still give a count of 9.
    void Count(GameEvents event, int times) {
        for (int index = 0; index < times; ++index)
            AppEventProvider::TriggerEvent(AppEventType::Collections, event, EventArgs::Of(5, 2.5));
    }
    std::vector<int> Unlocked() {
        std::vector<int> ids;
        for (const PhotoConfig& photo : game.Get<IGallerySystem>().GetAllAvailablePhotos()) {
            if (game.Get<IGallerySystem>().IsGalleryItemUnlocked(photo.ID))
                ids.push_back(photo.ID);
        }
        return ids;
    }
};

TEST_F(Collections, EachPhotoNeedsMoreEventsAndTheChainCountsInTurn) {
    EXPECT_TRUE(System().IsCollectionActive(1));
    EXPECT_FALSE(System().IsCollectionActive(2));
    EXPECT_EQ(System().GetPreviousCollectionToFinishNeed(2), System().GetCollectionItemData(1));
    // One short of the first target, 10. The tenth event earns photo 1, sets the count back to 0
    // and raises the target to 15.
    Count(ServeVisitors, 9);
    EXPECT_EQ(Data(1).GetCurrentCount(), 9);
    EXPECT_THAT(Unlocked(), ElementsAre());
    Count(ServeVisitors, 1);
    EXPECT_EQ(Data(1).GetCurrentCount(), 0);
    EXPECT_EQ(Data(1).GetTargetCount(), 15);
    EXPECT_THAT(Unlocked(), ElementsAre(1));
    Count(ServeVisitors, 15);
    EXPECT_EQ(Data(1).GetTargetCount(), 30);
    EXPECT_EQ(System().GetNotSeenItemsCount(ICollectionsSystem::AllCollections), 2);
    // The targets of the four photos are 10, 15, 30 and 45: after the first it is 10 * 1.5 times
    // the photos already earned, so 15 * 1, 15 * 2 and 15 * 3. These 75 events earn the last two.
    Count(ServeVisitors, 30 + 45);
    EXPECT_TRUE(Data(1).IsFinished());
    // A finished collection doesn't start a new count; it stays full at its last target.
    EXPECT_EQ(Data(1).GetCurrentCount(), Data(1).GetTargetCount());
    EXPECT_THAT(Unlocked(), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(System().IsCollectionActive(2));
    Count(ServeVisitors, 3);
    // Exactly 3: the hundred events before went to collection 1 alone, and none was kept for the
    // next one in the chain.
    EXPECT_EQ(Data(2).GetCurrentCount(), 3);
    EXPECT_EQ(Data(1).GetNotSeenRewardsCount(), 4);

    // Viewing moves the four photos from unseen to seen; it doesn't change the progress.
    System().SetCollectionItemsViewed(1);
    EXPECT_EQ(Data(1).GetSeenRewardsCount(), 4);
    EXPECT_EQ(System().GetNotSeenItemsCount(ICollectionsSystem::AllCollections), 0);
}

TEST_F(Collections, NothingCountsBeforeThePhoneIsUnlockedNotEvenLater) {
    game.Get<GameFlags>().Remove(GameFlag::PhoneUsageUnlocked, FlagScope::Global);
    // These five are dropped, not held back: the count is still 0 once the flag is set, and only
    // the event after that is counted.
    Count(ReachRank, 5);
    game.Get<GameFlags>().Set(GameFlag::PhoneUsageUnlocked, FlagScope::Global);
    EXPECT_EQ(Data(3).GetCurrentCount(), 0);
    Count(ReachRank, 1);
    EXPECT_EQ(Data(3).GetCurrentCount(), 1);
}

TEST_F(Collections, ABoughtCollectionHandsOverEveryPhotoNotYetSeen) {
    // With a base of 2 and K of 1 the first two photos need 2 events each, so four events earn
    // photos 9 and 10, which are then marked as seen.
    Count(ReachRank, 2 + 2);
    System().SetCollectionItemsViewed(3);
    ASSERT_EQ(Data(3).GetSeenRewardsCount(), 2);
    game.Get<IRewardSystem>().ClaimReward({.Type = GameParamType::Collection, .Id = 3, .Amount = 1},
                                          GetRewardPlace::Store);
    EXPECT_TRUE(Data(3).IsFinished());
    // Five photos less the two already seen: buying leaves the seen ones alone and counts only the
    // rest as new.
    EXPECT_EQ(Data(3).GetNotSeenRewardsCount(), 3);
    EXPECT_THAT(Unlocked(), ElementsAre(9, 10, 11, 12, 13));
    Count(ReachRank, 1);
    EXPECT_EQ(Data(3).GetCurrentCount(), Data(3).GetTargetCount());
    // No collection has the ID 99. Nothing is checked afterwards; the call only has to return.
    System().FinishCollectionByInApp(99);
}

TEST_F(Collections, ALoadSetsTheCountsAndTheTargetAndUnlocksNothing) {
    // Ten events earn photo 1 and the other seven count towards the next target, 15, which gives
    // the numbers in the record below.
    Count(ServeVisitors, 10 + 7);
    const std::string saved = System().GetData().JsonData;
    EXPECT_THAT(saved,
                testing::StartsWith(R"([{"ID":1,"ProgressCount":7,"SeenRewardsCount":0,"NotSeenRewardsCount":1},)"));
    game.Get<Preferences>().SetString("COLLECTIONS_DATA", saved);
    Reload();
    EXPECT_EQ(Data(1).GetCurrentCount(), 7);
    EXPECT_EQ(Data(1).GetTargetCount(), 15);
    EXPECT_EQ(Data(1).GetNotSeenRewardsCount(), 1);
    // The saved record says that one photo was earned, yet loading it unlocks no second one: the
    // gallery still holds just photo 1.
    EXPECT_THAT(Unlocked(), ElementsAre(1));
}

// The older record spread one target over all the photos of a collection.
TEST_F(Collections, AnOlderRecordIsMigratedOnceAndNeverOverNewerProgress) {
    Preferences& device = game.Get<Preferences>();
    StoredOnly stored(device);
    Saves::SetSource(&stored);
    // The entry with ID 77 matches no collection and must not disturb the others.
    const char* old = R"([{"ID":1,"ProgressCount":50,"SeenRewardsCount":2,"NotSeenRewardsCount":0},)"
                      R"({"ID":2,"ProgressCount":45,"SeenRewardsCount":1,"NotSeenRewardsCount":0},{"ID":77}])";
    device.SetString("COLLECTIONS", old);
    // With the newer key gone only the older record is left, which is the case in which it is
    // migrated.
    device.DeleteKey("COLLECTIONS_DATA");
    Reload();
    // The old target of 80 over 4 photos is 20 each, so 50 gives 2 photos and half of the third.
    // The third now needs 30, and half of that is 15.
    EXPECT_EQ(Data(1).GetTargetCount(), 30);
    EXPECT_EQ(Data(1).GetCurrentCount(), 15);
    EXPECT_EQ(Data(2).GetTargetCount(), 15);
    // Here 100 over 4 photos is 25 each, so 45 gives one photo and 0.8 of the next. Exactly, 0.8 *
    // 15 is 12, but the float result falls just short and is cut to 11.
    EXPECT_EQ(Data(2).GetCurrentCount(), 11) << "single precision";
    EXPECT_THAT(Unlocked(), ElementsAre(1, 2, 5));
    EXPECT_FALSE(device.HasKey("COLLECTIONS"));

    // One more event makes 16 in the newer record. With both records present a second migration
    // would bring back 15, so 16 shows that the newer one won; the older key is deleted all the
    // same.
    Count(ServeVisitors, 1);
    device.SetString("COLLECTIONS_DATA", System().GetData().JsonData);
    device.SetString("COLLECTIONS", old);
    Reload();
    EXPECT_EQ(Data(1).GetCurrentCount(), 16);
    EXPECT_FALSE(device.HasKey("COLLECTIONS"));
}

TEST_F(Collections, AClosedPhotoStaysClosedUntilUnlockedAndAnIdIsKeptOnce) {
    auto& gallery = game.Get<GallerySystem>();
    game.Get<Preferences>().SetString("GALLERY", R"([{"ID":5,"IsOpened":false},{"ID":6,"IsOpened":true}])");
    gallery.Load(false);
    EXPECT_FALSE(gallery.IsGalleryItemUnlocked(5));
    EXPECT_TRUE(gallery.IsGalleryItemUnlocked(6));
    // Photo 7 isn't in the record, and being absent means the same as being closed.
    EXPECT_FALSE(gallery.IsGalleryItemUnlocked(7));
    gallery.UnlockGalleryItem(5);
    // The repeated call must not add a second entry for photo 5, whose existing entry is opened in
    // place.
    gallery.UnlockGalleryItem(5);
    // The fixture has only 13 photos, yet an id outside them is recorded too.
    gallery.UnlockGalleryItem(700);
    EXPECT_EQ(gallery.GetData().JsonData,
              R"([{"ID":5,"IsOpened":true},{"ID":6,"IsOpened":true},{"ID":700,"IsOpened":true}])");
}

} // namespace
} // namespace tillside
