/*
 * Checks the windows of the photo collections: the list, the details with their buy button, and
 * the gallery behind them. The base fixture starts a game on three small collections and twelve
 * photos, then feeds it events and reads the entries of the list. A derived fixture adds a timed
 * offer on the server before the start, to test which pack the buy button picks. The last test
 * uses neither and buys a collection from the shipped balance, restart included. Progress is made
 * while windows are open, so the tests also prove that the windows follow the system behind them.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/bus/app_event_provider.h"
#include "core/state/game_flags.h"
#include "core/tools/find.h"
#include "economy/ports/gallery_system.h"
#include "engine/text/text.h"
#include "phone/collections/collection_windows.h"
#include "phone/collections/collections_system.h"
#include "phone/gallery/gallery_window.h"
#include "phone/ports/gallery_windows.h"
#include "store/offers/pack_windows.h"
#include "store/purchases/in_app_system.h"
#include "support/play.h"
#include "support/store.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {
namespace {

using enum GameEvents;

// Two collections of one chain, the second with an offer, and one of another chain; four photos each.
class CollectionWindows : public Play {
protected:
    // Kept apart from StartWith so that a derived fixture can prepare the server first and choose
    // another launch.
    void SetUp() override { StartWith(Offline()); }

    // The order matters: the game must run before its balance can be edited, and the collections,
    // the photos and the phone flag are in place before level 1 is entered, so that the level
    // starts on them.
    void StartWith(struct Launch launch) {
        game.Start(launch);
        auto& balance = Balance();
        balance.Collections = {
            {.ID = 1,
             .TitleToken = "Shells",
             .DescriptionToken = "Serve",
             .Action = ServeVisitors,
             .BaseTarget = 4,
             .K = 1.5F,
             .PreviewEndpointUrl = "loading_art"},
            {.ID = 2,
             .TitleToken = "Boats",
             .DescriptionToken = "Serve more",
             .Action = ServeVisitors,
             .BaseTarget = 4,
             .K = 1.5F,
             .PreviewEndpointUrl = "loading_art",
             .OfferId = 24},
            {.ID = 3,
             .TitleToken = "Ranks",
             .DescriptionToken = "Rise",
             .Action = ReachRank,
             .BaseTarget = 2,
             .K = 1,
             .PreviewEndpointUrl = "loading_art"},
        };
        balance.Photos.clear();
        // Integer division deals the photos out in fours: id 4 gives 3 / 4 + 1 = 1, id 5 gives 4 /
        // 4 + 1 = 2, and id 12 gives 11 / 4 + 1 = 3.
        for (int id = 1; id <= 12; ++id)
            balance.Photos.push_back({.ID = id,
                                      .PreviewSpriteName = "loading_art",
                                      .FullResSpriteName = "photo_" + std::to_string(id),
                                      .CollectionId = (id - 1) / 4 + 1});
        // Collections ignore events until this flag is set, so without it the counts in the tests
        // below would stay at 0.
        game.Get<GameFlags>().Set(GameFlag::PhoneUsageUnlocked, FlagScope::Global);
        game.GoToLevel(1);
        game.RunFor(1);
    }
    BalanceConfig& Balance() { return const_cast<BalanceConfig&>(game.Get<GameBalanceConfigs>().DefaultBalance()); }
    CollectionsSystem& System() { return game.Get<CollectionsSystem>(); }
    // Sends the events one by one and then steps the game once, so that an open window is up to
    // date before the next check reads it.
    void Count(GameEvents event, int times) {
        for (int index = 0; index < times; ++index)
            AppEventProvider::TriggerEvent(AppEventType::Collections, event, EventArgs::Of(1));
        game.Step();
    }
    void OpenList() {
        game.Get<WindowsSystem>().OpenWindow<CollectionsWindow>();
        game.WaitFor("CollectionsWindow");
    }
    // Searches hidden entries too, because one test asks for the entry after the last collection
    // and expects it to exist but be inactive. The index isn't checked, so it must be below the
    // number of entries.
    CollectionUiItem& EntryItem(int index) {
        return *game.Find("CollectionsWindow/List").FindAllBelow<CollectionUiItem>(Search::All)[index];
    }
    // The entries share one name, so their parts are found from each entry.
    Node& Part(int index, std::string_view part) { return *EntryItem(index).GetNode().FindNode(part); }
    // A part may hold more than one text; the search takes an active one, which is what the player
    // reads.
    std::string Shown(int index, std::string_view part) {
        return Handle<Text>(Part(index, part).FindBelow<Text>(Search::ActiveOnly))->GetText();
    }
    bool Visible(int index, std::string_view part) { return Part(index, part).IsActive(); }
};

TEST_F(CollectionWindows, TheListShowsEachCollectionAndWhatBlocksTheNextOfItsChain) {
    // Two events of the four that the first photo needs, hence 2/4 and still no photo of the four.
    Count(ServeVisitors, 2);
    OpenList();
    EXPECT_EQ(Shown(0, "Name"), "Shells");
    EXPECT_EQ(Shown(0, "Description"), "Serve");
    EXPECT_EQ(Shown(0, "Progress/Value"), "2/4");
    EXPECT_EQ(Shown(0, "Rewards"), "0 / 4");
    EXPECT_TRUE(Visible(0, "RewardIcon"));
    EXPECT_FALSE(Visible(0, "Locked"));

    // The second collection shares its action with the first, which makes them a chain. Until the
    // first is complete, its entry names the blocker in place of its own description and shows no
    // progress.
    EXPECT_EQ(Shown(1, "Description"), "First complete: Shells");
    EXPECT_EQ(Shown(1, "Progress/Value"), "");
    EXPECT_TRUE(Visible(1, "Locked"));
    EXPECT_FALSE(Visible(1, "RewardIcon"));
    EXPECT_TRUE(EntryItem(2).GetNode().IsActive());
    // More entries than rows: the rest are hidden.
    EXPECT_FALSE(EntryItem(3).GetNode().IsActive());

    // Counting goes on while the list is open; the next target is higher.
    Count(ServeVisitors, 2);
    // The two new events make four, which earns the first photo. The count starts again from 0 and
    // the target grows to 4 * 1.5 = 6.
    EXPECT_EQ(Shown(0, "Progress/Value"), "0/6");
    EXPECT_EQ(Shown(0, "Rewards"), "1 / 4");
    EXPECT_TRUE(Visible(0, "Badge"));
    EXPECT_EQ(Shown(0, "Badge"), "1");
}

// The list is opened before the collection is finished, so the entries have to change on screen
// without being opened again. Boats then shows its own description and its first target, 4.
TEST_F(CollectionWindows, AFinishedCollectionUnblocksTheNextOneOfItsChain) {
    OpenList();
    System().FinishCollectionByInApp(1);
    game.Step();
    EXPECT_EQ(Shown(0, "Progress/Value"), "Complete!");
    EXPECT_FALSE(Visible(0, "RewardIcon"));
    EXPECT_FALSE(Visible(0, "Locked"));
    EXPECT_EQ(Shown(1, "Description"), "Serve more");
    EXPECT_EQ(Shown(1, "Progress/Value"), "0/4");
    EXPECT_FALSE(Visible(1, "Locked"));
}

TEST_F(CollectionWindows, TheDetailsOfferTheSetUntilItsFirstPhotoAndShowItsPhotos) {
    // Collection 2 takes no events until collection 1 is done, so the first is finished outright
    // instead of being counted through.
    System().FinishCollectionByInApp(1);
    OpenList();
    game.Tap(EntryItem(1).GetNode());
    game.WaitFor("CollectionInfoWindow");
    EXPECT_EQ(game.TextOf("CollectionInfoWindow/Details/Name"), "Boats");
    // The set is on sale because collection 2 names an offer, 24, and none of its photos is earned
    // yet.
    EXPECT_TRUE(game.IsShown("CollectionInfoWindow/Buy"));

    // Counted while open: the first photo takes the offer away.
    Count(ServeVisitors, 4);
    EXPECT_EQ(game.TextOf("CollectionInfoWindow/Details/Progress/Value"), "0/6");
    EXPECT_FALSE(game.IsShown("CollectionInfoWindow/Buy"));
    EXPECT_EQ(System().GetNotSeenItemsCount(2), 1);
    EXPECT_TRUE(game.IsShown("CollectionInfoWindow/Details/Badge"));

    // Opening the gallery is what marks the photos as seen: the count of unseen ones drops to 0
    // and the badge goes out in the details window beneath.
    game.Tap("CollectionInfoWindow/ShowGallery");
    game.WaitFor("CollectionGalleryWindow");
    EXPECT_EQ(System().GetNotSeenItemsCount(2), 0);
    EXPECT_FALSE(game.IsShown("CollectionInfoWindow/Details/Badge"));
    auto* gallery = game.Get<WindowsSystem>().GetWindow<CollectionGalleryWindow>();
    std::vector<int> ids;
    for (const PhotoConfig& photo : gallery->GetPhotos())
        ids.push_back(photo.ID);
    // The gallery lists the whole collection, locked photos included: only photo 5 has been earned
    // at this point.
    EXPECT_THAT(ids, testing::ElementsAre(5, 6, 7, 8));
    EXPECT_EQ(gallery->GetTotalCount(), 4);

    // Closing the list closes what it opened.
    game.Get<WindowsSystem>().CloseWindow<CollectionsWindow>();
    game.WaitUntilGone("CollectionsWindow");
    EXPECT_FALSE(game.IsShown("CollectionGalleryWindow"));
    EXPECT_FALSE(game.IsShown("CollectionInfoWindow"));
}

TEST_F(CollectionWindows, RefusesToOpenWithoutACollection) {
    // An empty handle makes the window refuse to open, and the caller gets a null pointer, so a
    // caller that may pass one has to check the result.
    EXPECT_EQ(game.Get<WindowsSystem>().OpenWindow<CollectionInfoWindow>(Handle<ICollectionItemData>()), nullptr);
    game.Step();
    EXPECT_FALSE(game.IsShown("CollectionInfoWindow"));
}

// Packs 22 (price 499) and 24 (699) both grant collection 2; only 22 runs as a timed offer.
class CollectionOffer : public CollectionWindows {
protected:
    void SetUp() override {
        // The offer runs from the present moment of the test's clock for five hours, so it is
        // active for the whole test.
        const std::string now = world.Clock.UtcNow().ToIso8601();
        const std::string later = (world.Clock.UtcNow() + TimeSpan::FromHours(5)).ToIso8601();
        // Must come before StartWith, so that the server already holds the offer when the game
        // starts.
        world.Server.SetTemporaryOffers("local-player",
                                        {{.Id = 22, .Name = "offer", .StartedAt = now, .EndedAt = later}});
        StartWith(PastTutorial());
    }
    // Makes exactly the given packs grant collection 2. Collection rewards are first taken out of
    // every pack, so calls don't add up and an empty list leaves no pack that grants it.
    void Grant(std::initializer_list<int> packs) {
        for (InAppsConfig& row : Balance().InApps) {
            std::erase_if(row.Rewards, [](const Reward& reward) { return reward.Type == GameParamType::Collection; });
            if (std::ranges::find(packs, row.Id) != packs.end())
                row.Rewards.push_back({.Type = GameParamType::Collection, .Id = 2, .Amount = 1});
        }
    }
    // Opens the details afresh for each answer and closes them at once, so that one call's window
    // doesn't linger into the next after Grant has changed the packs.
    int Chosen() {
        auto* window = game.Get<WindowsSystem>().OpenWindow<CollectionInfoWindow>(
            Handle<ICollectionItemData>(System().GetCollectionItemData(2)));
        game.WaitFor("CollectionInfoWindow");
        const int chosen = window->ChooseOfferId();
        window->ForceClose();
        game.Step();
        return chosen;
    }
};

// A pack wins over the collection's own offer only if it both grants the collection and runs as a
// timed offer. With 22 and 24 granting, 22 wins; once 22 no longer grants, its running offer
// counts for nothing and the choice is 24.
TEST_F(CollectionOffer, TheBuyButtonOpensThePackWhoseTimedOfferRuns) {
    Grant({22, 24});
    EXPECT_EQ(Chosen(), 22);
    Grant({24});
    EXPECT_EQ(Chosen(), 24);
    // With no pack granting the collection the choice falls back to the OfferId in its row, 24.
    Grant({});
    EXPECT_EQ(Chosen(), 24);
    // Pack 23 grants the collection but has no running offer, so it doesn't displace 24.
    Grant({23, 24});
    EXPECT_EQ(Chosen(), 24);
}

// The pier's collection as it ships: its offer sells its photos once, before the first of them is earned.
TEST_F(Play, TheShippedPierCollectionSellsItsPhotosOnce) {
    constexpr int Pier = 2;
    game.Start(PastTutorial());
    // A restart builds the tables anew.
    const auto pierPhotosUnlocked = [&] {
        int unlocked = 0;
        // Adds 1 for each photo that is both in the collection and unlocked. The tables and the
        // gallery are fetched anew in each call because the lambda is used again after the
        // restart, when references taken earlier would be stale.
        for (const PhotoConfig& photo : game.Get<LevelTables>().Photos)
            unlocked += photo.CollectionId == Pier && game.Get<IGallerySystem>().IsGalleryItemUnlocked(photo.ID);
        return unlocked;
    };
    const auto openDetails = [&] {
        game.Get<WindowsSystem>().OpenWindow<CollectionInfoWindow>(
            Handle<ICollectionItemData>(game.Get<CollectionsSystem>().GetCollectionItemData(Pier)));
        game.WaitFor("CollectionInfoWindow");
    };
    // Copied out as a plain number, which stays valid over the restart below, unlike a pointer
    // into the balance.
    const int offer =
        FindBy(game.Get<GameBalanceConfigs>().DefaultBalance().Collections, &CollectionConfig::ID, Pier)->OfferId;
    ASSERT_GT(offer, 0);
    EXPECT_EQ(pierPhotosUnlocked(), 0);

    openDetails();
    game.Tap("CollectionInfoWindow/Buy");
    game.WaitFor("OverStuckOfferPackWindow");
    EXPECT_EQ(game.Get<WindowsSystem>().GetWindow<OverStuckOfferPackWindow>()->GetId(), offer);
    EXPECT_THAT(game.TextOf("OverStuckOfferPackWindow/Rewards"), testing::StartsWith("x4 "));
    Pay(game, "OverStuckOfferPackWindow/Buy");
    game.WaitUntilGone("OverStuckOfferPackWindow");
    EXPECT_EQ(pierPhotosUnlocked(), 4);
    // The details window was never closed, so it has to drop its button by itself once the photos
    // are unlocked.
    EXPECT_FALSE(game.IsShown("CollectionInfoWindow/Buy")) << "bought, the set is no longer offered";

    // Tells a purchase that was saved from one that lived only in memory: the four photos must
    // still be there, and the details opened anew must still not offer the set.
    game.KillAndRestart();
    EXPECT_EQ(pierPhotosUnlocked(), 4);
    EXPECT_EQ(game.Get<IInAppSystem>().GetInAppById(offer)->GetCount(), 0);
    openDetails();
    EXPECT_FALSE(game.IsShown("CollectionInfoWindow/Buy"));
}

} // namespace
} // namespace tillside
