/*
 * Checks the rules for opening, rolling, adding up and paying rewards with a few systems at a time
 * over a balance table filled by hand. A test fills the table, puts saved data in place with Store
 * where it needs some, and then calls Run with the classes to use. FixedContents makes box
 * contents predictable, and GrantLog records what would be paid instead of paying it. The table
 * may still be changed after Run, as the box test does, and a second Run starts with an empty log.
 */
#include "core/state/game_flags.h"
#include "economy/boxes/box_free_reward_system.h"
#include "economy/boxes/reward_generate_system.h"
#include "economy/boxes/store_box_storage_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/economy_rules.h"
#include "economy/prestige/game_reset_system.h"
#include "economy/rewards/rank_system.h"
#include "economy/rewards/reward_system.h"

#include <set>

namespace tillside {

namespace {

using enum GameParamType;
using Place = GetRewardPlace;
using Rewards = std::vector<Reward>;
using testing::ElementsAre;

// Every box holds the same, and the only card is the rare 4.
class FixedContents final : public IRewardGenerateSystem {
public:
    Rewards GetRewardsForBox(const BoxConfig&) const override {
        return {{InventoryItem, 5, 1}, {Tokens, 0, 10}, {CharacterCards, 2, 3}};
    }
    std::optional<Reward> GetRandomCards(GameParamType type) const override {
        // The amount is 0 because the caller fills in how many cards were asked for. Other types
        // give nullopt, and the reward is then dropped.
        return type == RareCards ? std::optional(Reward{CharacterCards, 4, 0}) : std::nullopt;
    }
};

// Takes the place of the real dispatcher. Both overloads write to one list, the second with id 0,
// so a test can compare whole rewards in the order they were granted.
class GrantLog final : public RewardDispatcher {
public:
    void ClaimReward(const Reward& reward, Place) override { Granted.push_back(reward); }
    void ClaimReward(GameParamType type, float count, Place) override { Granted.push_back({type, 0, count}); }

    Rewards Granted;
};

// Builds a card that can be drawn: both weights are 1, so no card is favoured and only quality,
// type, start level and region decide whether it drops.
CharacterCardConfig Card(int id, Quality quality, CharacterCardType type, int startLevel, int region = 1) {
    CharacterCardConfig card;
    card.CardId = id;
    card.Quality = quality;
    card.Type = type;
    card.StartLevel = startLevel;
    card.RegionUnlocked = region;
    card.Box1Weight = card.RandomWeight = 1;
    return card;
}

class RewardRules : public EconomyRules {
protected:
    // Of one type, over many boxes.
    std::set<std::pair<int, float>> IdsAndAmounts(const BoxConfig& box, GameParamType type) {
        // The set drops repeats and sorts by id and then amount, which gives ElementsAre a fixed
        // order. With 300 draws, any outcome of fair odds is all but certain to turn up.
        std::set<std::pair<int, float>> seen;
        for (int draw = 0; draw < 300; ++draw) {
            for (const Reward& reward : Get<IRewardGenerateSystem>().GetRewardsForBox(box)) {
                if (reward.Type == type)
                    seen.emplace(reward.Id, reward.Amount);
            }
        }
        return seen;
    }
};

TEST_F(RewardRules, ListsAreOpenedRolledAndAddedUp) {
    table.Boxes = {{.Type = Box2}, {.Type = TaskBox}};
    Run<FixedContents, GrantLog>();
    const Reward hat{InventoryItem, 5, 1};
    // None of these may be merged: the cards, boosts and photos differ in id, and the two hats
    // stay two entries although they are equal.
    const Rewards apart = {
        {ItemCards, 1, 2}, {ItemCards, 3, 2}, {Boost, 0, 21}, {Boost, 0, 22}, {Photo, 1, 1}, {Photo, 2, 1}, hat, hat};
    const auto after = [&](Reward first) {
        Rewards all = apart;
        all.insert(all.begin(), first);
        return all;
    };
    struct Case {
        const char* What;
        Rewards Given;
        Place Where;
        bool Box;
        Rewards Granted;
    };
    // In the first case each of two boxes holds 10 tokens, 3 cards and a hat, so 5 + 20 tokens and
    // 6 cards are granted while the hats stay apart. Without the flag, boxes stay closed and the
    // two Soft entries are not added up. Random cards bring the adding up even without the flag:
    // 50 and 25 become 75, and the epic card, for which there is none to draw, disappears.
    const Case cases[] = {
        {"opened in the store",
         {{Box2, 0, 2}, {Tokens, 0, 5}},
         Place::StoreWindowBox,
         true,
         {{Tokens, 0, 25}, {CharacterCards, 2, 6}, hat, hat}},
        {"stored elsewhere", {{Box2, 0, 3}, {Soft, 0, 5}}, Place::GameEvent, true, {{Soft, 0, 5}}},
        {"a task box opens anywhere",
         {{TaskBox, 0, 1}},
         Place::Task,
         true,
         {{Tokens, 0, 10}, {CharacterCards, 2, 3}, hat}},
        {"without the flag, as it stands",
         {{Soft, 0, 1}, {Box2, 0, 1}, {Soft, 0, 2}},
         Place::Store,
         false,
         {{Soft, 0, 1}, {Box2, 0, 1}, {Soft, 0, 2}}},
        {"random cards",
         {{RareCards, 0, 2}, {EpicCards, 0, 1}, {Soft, 0, 50}, {Soft, 0, 25}},
         Place::Task,
         false,
         {{CharacterCards, 4, 2}, {Soft, 0, 75}}},
        {"random cards beside a box",
         {{RareCards, 0, 2}, {CharacterCards, 4, 1}},
         Place::Store,
         true,
         {{CharacterCards, 4, 3}}},
        {"unlike things beside random cards", after({RareCards, 0, 1}), Place::Task, false,
         after({CharacterCards, 4, 1})},
        {"unlike things beside a box", after({CharacterCards, 4, 1}), Place::Store, true,
         after({CharacterCards, 4, 1})},
    };
    for (const Case& c : cases) {
        Get<IRewardSystem>().ClaimRewards(c.Given, c.Where, c.Box);
        // The exchange empties the log, so each case sees its own grants only.
        EXPECT_EQ(std::exchange(Get<GrantLog>().Granted, {}), c.Granted) << c.What;
    }
    // These are the three boxes of the game event. The two opened in the store and the one granted
    // as it stood never reach the storage.
    EXPECT_EQ(Get<IStoreBoxStorageSystem>().GetAmountBoxByType(Box2), 3);
}

TEST_F(RewardRules, BoxesHoldOnlyWhatThePlayerMayGet) {
    using enum CharacterCardType;
    // Only cards 2 and 4 can drop as common ones here. Card 3 is a worker with start level 0,
    // which does not keep manager 4 out, card 5 belongs to region 2 and card 6 is rare.
    table.CharacterCards = {Card(2, Quality::Common, WorkerGirl, 1), Card(3, Quality::Common, WorkerGirl, 0),
                            Card(4, Quality::Common, ManagerGirl, 0), Card(5, Quality::Common, ManagerGirl, 0, 2),
                            Card(6, Quality::Rare, WorkerGirl, 1)};
    table.Items.resize(3);
    for (int id = 1; id <= 3; ++id) {
        table.Items[id - 1].ItemId = id;
        table.Items[id - 1].Region = id == 3 ? 2 : 1;
    }
    table.InventoryItems.resize(2);
    for (int id = 1; id <= 2; ++id) {
        table.InventoryItems[id - 1].Id = id;
        table.InventoryItems[id - 1].Quality = InventoryItemQuality::Common;
    }
    // Only the second item gets a weight, so it is the one item this box can draw.
    table.InventoryItems[1].Box1Weight = 1;
    // The upper bounds are exclusive: 10 to 12 gives 10 or 11, and 2 to 3 gives 2. Equal bounds,
    // as with the item cards, give that very number.
    const BoxConfig box{.Type = Box1,
                        .CoinMin = 10,
                        .CoinMax = 12,
                        .ItemCardsMin = 4,
                        .ItemCardsMax = 4,
                        .EpicItemChance = 100,
                        .CommonCardsMin = 2,
                        .CommonCardsMax = 3};
    Run<CharacterCardsFactory, RewardGenerateSystem>();
    using Drop = std::pair<int, float>;

    EXPECT_THAT(IdsAndAmounts(box, Tokens), ElementsAre(Drop(0, 10), Drop(0, 11)));
    EXPECT_THAT(IdsAndAmounts(box, CharacterCards), ElementsAre(Drop(2, 2), Drop(4, 2)));
    EXPECT_THAT(IdsAndAmounts(box, ItemCards), ElementsAre(Drop(1, 4)));
    // Even a chance of 100 gives no equipment until the inventory button is unlocked.
    EXPECT_THAT(IdsAndAmounts(box, InventoryItem), ElementsAre());

    game.Get<GameFlags>().Set(GameFlag::InventoryButtonUnlocked);
    // The rows are added after Run and still count, so the table is read at each draw. Item 3 has
    // a row too, but its region keeps it out.
    table.ItemsCardsConfig = {{.ItemId = 2, .DropChance = 1}, {.ItemId = 3, .DropChance = 1}};
    // With this chat in the table the boxes give only card 2, whose id the row carries, and card 4
    // no longer drops.
    ChatConfig& chat = table.Chats.emplace_back();
    chat.CharacterId = 2;
    chat.RequiredLevel = 2;
    EXPECT_THAT(IdsAndAmounts(box, CharacterCards), ElementsAre(Drop(2, 2)));
    EXPECT_THAT(IdsAndAmounts(box, ItemCards), ElementsAre(Drop(2, 4)));
    EXPECT_THAT(IdsAndAmounts(box, InventoryItem), ElementsAre(Drop(2, 1))) << "common stands in for epic";

    EXPECT_EQ(Get<IRewardGenerateSystem>().GetRandomCards(RareCards), (Reward{CharacterCards, 6, 0}));
    EXPECT_EQ(Get<IRewardGenerateSystem>().GetRandomCards(EpicCards), std::nullopt);
}

TEST_F(RewardRules, OneGainCanBeWorthSeveralRanksAndPaysEachOnce) {
    table.Boxes = {{.Type = Box1}};
    table.RankConfigs.resize(2);
    table.RankConfigs[0].Id = 2;
    table.RankConfigs[0].Exp = 100;
    table.RankConfigs[0].Rewards = {{Hard, 0, 3}};
    table.RankConfigs[1].Id = 3;
    table.RankConfigs[1].Exp = 200;
    table.RankConfigs[1].Rewards = {{Box1, 0, 1}};
    game.Get<RankSystem>().ResetGameLogic();
    Run<FixedContents, GrantLog, RankSystem>();

    // Each rank's cost is taken from the balance: 350 - 100 - 200 leaves 50. With no rows left,
    // the next 1000 simply pile up to 1050.
    Get<ICurrencySystem>().AddCurrency(Exp, 350, Place::Task);
    EXPECT_EQ(Get<RankSystem>().GetRank(), 3);
    Get<ICurrencySystem>().AddCurrency(Exp, 1000, Place::Task);
    EXPECT_EQ(Get<ICurrencySystem>().GetCurrencyValue(Exp), 1050);
    // The box of rank 3 is opened into its three contents. The order of payment is left open, but
    // a rank paid twice would add entries and fail.
    EXPECT_THAT(Get<GrantLog>().Granted,
                testing::UnorderedElementsAre(Reward{Hard, 0, 3}, Reward{InventoryItem, 5, 1}, Reward{Tokens, 0, 10},
                                              Reward{CharacterCards, 2, 3}));
}

TEST_F(RewardRules, TheStoreCountsOnlyItsOwnBoxesAndNoneBelowNone) {
    Run<StoreBoxStorageSystem>();
    auto& stock = Get<IStoreBoxStorageSystem>();
    stock.Change(Box2, 3);
    stock.Change(Box2, -1);
    // Taking from an empty stock reads as 0 afterwards, but the -4 is kept and still counts in the
    // total.
    stock.Change(Box1, -4);
    // Task boxes are not kept in this store, so the change has no effect on its amount or the
    // total.
    stock.Change(TaskBox, 1);
    EXPECT_EQ(stock.GetAmountBoxByType(Box2), 2);
    EXPECT_EQ(stock.GetAmountBoxByType(Box1), 0);
    EXPECT_EQ(stock.GetAmountBoxByType(TaskBox), 0);
    EXPECT_EQ(stock.GetAllBoxesAmount(), 0) << "2 and -4";
    stock.Change(Box3, 5);
    // 2 - 4 + 5 is 3, so the earlier debt is paid off before new boxes add to the total.
    EXPECT_EQ(stock.GetAllBoxesAmount(), 3);
}

TEST_F(RewardRules, AResetPaysTheRowOfItsCountOnceAndNothingWithoutRows) {
    for (const float soft : {10.f, 20.f, 30.f})
        table.GameResetConfig.push_back({.Rewards = {{Soft, 0, soft}}});
    // Five completed resets are stored and there are three rows. The claim pays the third row and
    // raises the count to 6.
    Store("RUNNER_DATA", R"({"CompletedLevel":5})");
    auto& flags = game.Get<GameFlags>();
    flags.Set(GameFlag::GameReset, FlagScope::Global);
    Run<GrantLog, GameResetSystem>();
    auto& reset = Get<GameResetSystem>();
    reset.ClaimReward();
    // The second claim must add nothing to the log and must not raise the count to 7.
    reset.ClaimReward();
    EXPECT_THAT(Get<GrantLog>().Granted, ElementsAre(Reward{Soft, 0, 30}));
    EXPECT_EQ(reset.GetCompletedLevel(), 6);
    EXPECT_FALSE(flags.Has(GameFlag::GameReset));

    // Without rows there is nothing to pay, but the claim still has to clear the flag, or the
    // reset would stay open.
    table.GameResetConfig.clear();
    flags.Set(GameFlag::GameReset, FlagScope::Global);
    Run<GrantLog, GameResetSystem>();
    Get<GameResetSystem>().ClaimReward();
    EXPECT_THAT(Get<GrantLog>().Granted, ElementsAre());
    EXPECT_FALSE(flags.Has(GameFlag::GameReset));
}

TEST_F(RewardRules, TheFreePrizeIsKeptUntilItIsClaimed) {
    table.BoxCountForReward = 10;
    table.FreeBoxRewards.resize(1);
    table.FreeBoxRewards[0].Reward = {Tokens, 0, 50};
    // The saved type 2 comes back as Hard, so the number behind that enumerator is part of the
    // save format.
    Store("BOX_FREE_REWARD", R"({"Reward":{"Type":2,"Id":0,"Amount":5}})");
    Run<GrantLog, BoxFreeRewardSystem>();
    Get<BoxFreeRewardSystem>().TryClaimReward();
    Get<BoxFreeRewardSystem>().TryClaimReward();
    // The saved prize is paid first, although the table offers tokens. Only after that claim is
    // the next prize taken from the table, whose single row makes it certain.
    EXPECT_THAT(Get<GrantLog>().Granted, ElementsAre(Reward{Hard, 0, 5}, Reward{Tokens, 0, 50}));
}

} // namespace

} // namespace tillside
