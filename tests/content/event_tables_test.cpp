// What the festival's own level takes for granted about its tables and its scene.
#include "content/level_rules.h"
#include "content/shipped_content.h"
#include "core/balance/event_balance.h"
#include "core/scene/templates_installer.h"
#include "core/tools/find.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "store/purchases/starter_pack_sale_system.h"
#include "ui/views/level_ui.h"

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

namespace tillside {
namespace {

using enum GameParamType;

// Loads the festival by its full type, since milestones and leaderboard places are read here
// besides the rows that the checks of both events share. The main game's table stays at hand as
// balance, for the rows that the two must agree on.
class FestivalTables : public ShippedContent {
protected:
    FestivalTables() { festival.LoadFromJson(Assets::Current().Read("balance/Event1Balance.json")); }

    Event1Balance festival;
};

TEST_F(FestivalTables, MilestonesAndPlacesAreInOrderAndEachPays) {
    ASSERT_FALSE(festival.Rewards.empty());
    for (int index = 0; const EventRewardConfig& milestone : festival.Rewards) {
        SCOPED_TRACE(fmt::format("Milestone {}", milestone.Id));
        EXPECT_EQ(milestone.Id, ++index) << "progress counts milestones by place, and the claim by id";
        EXPECT_GT(milestone.TargetCount, 0);
        EXPECT_NE(milestone.RewardData.Type, None);
    }
    // Only the last milestone's prize is followed up. If it is cards, their id has to exist in the
    // festival's table and in the main one.
    const Reward& prize = festival.Rewards.back().RewardData;
    if (prize.Type == CharacterCards) {
        EXPECT_TRUE(FindBy(festival.CharacterCards, &CharacterCardConfig::CardId, prize.Id));
        EXPECT_TRUE(FindBy(balance.CharacterCards, &CharacterCardConfig::CardId, prize.Id))
            << "the main level grants the card";
    }

    // The places must cover the board without a gap or an overlap. Ranges 1-1, 2-3 and 4-10 pass,
    // with last going 0, 1, 3, 10; a second range that starts at 3 or at 1 fails, because 2 is
    // expected.
    int last = 0;
    for (const LeaderboardRewardConfig& places : festival.Leaderboard) {
        EXPECT_EQ(places.PlaceFrom, last + 1);
        EXPECT_GE(places.PlaceTo, places.PlaceFrom);
        EXPECT_FALSE(places.Rewards.empty());
        last = places.PlaceTo;
    }
}

// The first loop also guards the rest: it asserts that the Soft row exists, which is dereferenced
// right after it.
TEST_F(FestivalTables, TheWalletStartsAfreshAndPaysForTheFirstStallOnly) {
    for (const GameParamType currency : {Soft, Hard, Tokens, Tickets, MiniGameTickets, Income}) {
        const CurrencyConfig* row = FindBy(festival.Currencies, &CurrencyConfig::ParamType, currency);
        ASSERT_TRUE(row) << EnumName(currency);
        EXPECT_TRUE(row->Reset) << EnumName(currency) << ": the two kinds of event share its owner";
    }
    const float coins = FindBy(festival.Currencies, &CurrencyConfig::ParamType, Soft)->Value;
    ASSERT_FALSE(festival.Items.empty());
    // One comparison covers both sides: the first stall must be affordable, and all others must
    // not. With 5 coins, prices 5 and 60 pass; a second stall at 4 fails. The addresses are
    // compared, so the loop must go by reference.
    for (const ItemConfig& stall : festival.Items)
        EXPECT_EQ(stall.Price <= coins, &stall == &festival.Items.front()) << "Item " << stall.ItemId;
}

TEST_F(FestivalTables, TheFormulasFindWhatTheyRead) {
    for (const GameParamType type : {Soft, Exp, ItemPrice}) {
        const ProgressionConfig* row = FindBy(festival.Progressions, &ProgressionConfig::ParamType, type);
        ASSERT_TRUE(row) << EnumName(type);
        EXPECT_NE(row->K1, 1) << EnumName(type);
    }
    // These boosts are looked up by fixed ids, so renumbering the table's boosts breaks them.
    for (const int id : {1, 2, 10})
        EXPECT_TRUE(FindBy(festival.Boosts, &BoostConfig::Id, id)) << "Boost " << id;
    EXPECT_TRUE(std::ranges::any_of(festival.Boosts, [](const BoostConfig& boost) { return boost.Duration > 0; }))
        << "the boosts panel has a timed boost to show";

    for (const ItemConfig& stall : festival.Items) {
        SCOPED_TRACE(fmt::format("Item {}", stall.ItemId));
        // The source type is part of the match, because a card's boost can carry the same SourceId
        // as a stall.
        const auto isItsStar = [&](const BoostConfig& boost) {
            return boost.BoostSourceType == BoostSourceType::TargetItemBoost && boost.SourceId == stall.ItemId;
        };
        const auto star = std::ranges::find_if(festival.Boosts, isItsStar);
        ASSERT_NE(star, festival.Boosts.end());
        EXPECT_GT(star->BaseValue, 1) << "each star multiplies by its base value";
        // The exponent is one less than the cap: price 10, factor 2 and cap 4 give 10 * 2^3 = 80.
        // A steep factor with a high cap would leave the range of the type and give infinity.
        EXPECT_TRUE(std::isfinite(static_cast<float>(stall.UpgradePrice) *
                                  std::pow(stall.UpgradePriceK, static_cast<float>(stall.CapLevel - 1))));

        // Holds the level of the last star seen for this stall. Stars at 10, 25 and 50 bring it to
        // 50, which must be the stall's cap.
        int reached = 0;
        float growth = 0;
        // The table mixes the stars of all stalls, so rows of others are skipped; those of one
        // stall must ascend in file order, though they needn't be adjacent.
        for (const ItemStarsConfig& row : festival.ItemStars) {
            if (row.ItemId != stall.ItemId)
                continue;
            EXPECT_GT(row.Levels, reached) << "stars must ascend";
            EXPECT_GT(row.IncomeK, 1);
            reached = row.Levels;
            growth = row.IncomeK;
        }
        EXPECT_EQ(reached, stall.CapLevel) << "the last star is the cap";
        // growth stays 0 if the stall has no star rows at all, which fails here even when its cap
        // is 0.
        EXPECT_GT(growth, 0);
    }
}

// The main game's table sells the festival's starter pack and its free box.
TEST_F(FestivalTables, TheMainTableSellsItsStarterPackAndFreeBox) {
    // This pack and the free box are rows of the main table, not of the festival's, and both are
    // found by fixed ids.
    const InAppsConfig* pack = FindBy(balance.InApps, &InAppsConfig::Id, EventStarterId);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->Type, StarterPack);
    EXPECT_EQ(pack->Count, 1);
    EXPECT_TRUE(pack->Update);
    EXPECT_GT(pack->Timer, 0);
    const InAppsConfig* freeBox = FindBy(balance.InApps, &InAppsConfig::Id, 1);
    ASSERT_TRUE(freeBox);
    EXPECT_EQ(freeBox->Type, Box1);
    EXPECT_TRUE(freeBox->Update);
}

TEST_F(FestivalTables, TheSceneHasARowApartFromTheLocationsAndWhatItsRowsNeed) {
    const LevelConfig* row = FindBy(balance.LevelConfigs, &LevelConfig::SceneName, festival.SceneName);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LevelType, LevelType::Event);
    for (const LevelConfig& location : Locations())
        EXPECT_NE(location.Id, row->Id);
    EXPECT_TRUE(FindBy(balance.EventsData, &EventData::Id, festival.Id));

    const Scene& scene = Scenes::Current().LoadNow("scenes/levels/" + festival.SceneName + ".xml");
    // The UI gets its templates before the tree is checked; without a LevelUI the rules below
    // report that it is absent.
    if (auto* ui = scene.GetRoot().FindBelow<LevelUI>())
        ui->Initialize(scene.GetRoot().FindBelow<TemplatesInstaller>());
    // A live event's rows are of no location.
    for (const std::string& fault : FindLevelFaults(scene.GetRoot(), 0, festival))
        ADD_FAILURE() << festival.SceneName << ": " << fault;
}

} // namespace
} // namespace tillside
