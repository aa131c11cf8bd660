// The rules that a live event's own services follow where the main game's differ: its upgrades, its boxes and their
// contents, its rewards, and its cards.
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/economy_rules.h"
#include "events/level/event_profit_upgrades_system.h"
#include "events/level/event_reward_generate_system.h"
#include "events/level/event_reward_system.h"
#include "events/level/event_store_box_storage_system.h"

#include <set>

namespace tillside {
namespace {

using enum GameParamType;
using Place = GetRewardPlace;
using testing::ElementsAre;

// A weight of 0 keeps the card out of that box: Card(6, Quality::Rare, 0, 1, 1) can come from Box2
// and from a random pick, but not from Box1. There is no parameter for Box3, so a card made here
// carries no weight of its own for it.
CharacterCardConfig Card(int id, Quality quality, int box1Weight, int box2Weight, int randomWeight = 0) {
    return {.CardId = id,
            .Quality = quality,
            .Type = CharacterCardType::WorkerGirl,
            .RandomWeight = randomWeight,
            .Box1Weight = box1Weight,
            .Box2Weight = box2Weight};
}

// Tests put their rows in the tables first and then call Run, which sets up the services under
// test. A Save followed by another Run stands for leaving and coming back, and Run with true
// stands for a first entry, which disregards what was saved. What belongs to the game, such as its
// parameters and purse, outlives a second Run.
class EventServices : public EconomyRules {
protected:
    // The last argument goes into both Count and Param1, so one helper serves rows that need a
    // number (2 customers) and rows that need an id (boost 21 or card 2). The returned reference
    // points into the vector and may dangle after the next AddUpgrade, so the tests index the
    // table instead.
    const ProfitUpgradesConfig& AddUpgrade(int id, UpgradesConfigType type, int countOrParam) {
        ProfitUpgradesConfig& row = table.ProfitUpgrades.emplace_back();
        row.LocationId = id; // of no location that the main game knows
        row.Id = id;
        row.Type = type;
        row.Count = row.Param1 = countOrParam;
        return row;
    }
    // The boost's id is 100 plus the card's, so card 2 is followed by boost 102.
    void AddCardWithBoost(CharacterCardConfig card) {
        table.Boosts.push_back(
            {.Id = 100 + card.CardId, .BoostSourceType = BoostSourceType::CharacterCardBoost, .SourceId = card.CardId});
        table.CharacterCards.push_back(card);
    }
    IProfitUpgradesSystem& Upgrades() { return Get<IProfitUpgradesSystem>(); }
    std::vector<int> ForSale() {
        std::vector<int> ids;
        for (const ProfitUpgradesConfig* row : Upgrades().GetUpgrades())
            ids.push_back(row->Id);
        return ids;
    }
    // The boost is dereferenced unchecked, so its id must be in table.Boosts before BoostSystem
    // runs.
    int BoostStack(int id) { return Get<IBoostSystem>().GetBoostById(id)->GetCounter(); }
    // The kinds of rewards, with the ids of the cards, over many boxes of a row.
    std::set<std::pair<GameParamType, int>> Contents(const BoxConfig& box) {
        // The set drops repeats and sorts by kind, then id, which lets the tests use ElementsAre
        // whatever order the boxes gave. Ids of anything but cards are folded to 0.
        std::set<std::pair<GameParamType, int>> seen;
        // The contents are drawn at random, so one box proves little. Over 200 draws, a card that
        // should not be there has many chances to turn up.
        for (int draw = 0; draw < 200; ++draw) {
            for (const Reward& reward : Get<IRewardGenerateSystem>().GetRewardsForBox(box))
                seen.emplace(reward.Type, reward.Type == CharacterCards ? reward.Id : 0);
        }
        return seen;
    }
};

TEST_F(EventServices, UpgradesOfEveryRowTakeEffectBeforeTheyCountAsBought) {
    table.Boosts = {{.Id = 21, .BoostSourceType = BoostSourceType::Store}};
    AddUpgrade(1, UpgradesConfigType::AddCustomer, 2);
    AddUpgrade(3, UpgradesConfigType::ItemBoost, 21);
    AddUpgrade(5, UpgradesConfigType::HireWorker, 99);
    AddUpgrade(7, UpgradesConfigType::HireWorkerAny, 0);
    // The parameter belongs to the game and starts at 1, so the upgrade for 2 customers brings it
    // to 3. The reference stays good through the later Runs.
    GameParam& visitors =
        game.Get<GameParamFactory>().CreateParam(GameParamOwnerType::SpawnSystem, GameParamType::Counter, 1);
    Run<FakeWorkerSlots, BoostSystem, EventProfitUpgradesSystem>();
    EXPECT_THAT(ForSale(), ElementsAre(1, 3, 5, 7)) << "every row, whatever its location";
    Object listener;
    std::vector<int> used;
    Upgrades().OnUpgradeUsed.Add(&listener, [&](const ProfitUpgradesConfig& row) { used.push_back(row.Id); });

    // Index 2 is the row with id 5, which hires card 99. It goes first, while the listener is
    // already attached, so the list of used ids also proves that a failed hire is not announced.
    Upgrades().UseUpgrade(table.ProfitUpgrades[2]);
    EXPECT_THAT(ForSale(), ElementsAre(1, 3, 5, 7)) << "hiring a card that doesn't exist is no upgrade";
    for (const int row : {0, 1, 3})
        Upgrades().UseUpgrade(table.ProfitUpgrades[row]);
    EXPECT_THAT(ForSale(), ElementsAre(5));
    EXPECT_THAT(used, ElementsAre(1, 3, 7));
    EXPECT_EQ(visitors.GetValue(), 3);
    EXPECT_EQ(BoostStack(21), 1);
    EXPECT_EQ(Get<FakeWorkerSlots>().Unblocked, 0) << "a slot for anybody opens at the next entry";

    // The bought rows are kept whole, and only their ids are read back: nothing is granted again.
    Save();
    const std::string record = game.Get<Preferences>().GetString("PROFITS");
    EXPECT_NE(record.find(R"("Config":{"LocationId":3,"Id":3,"Type":2,)"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("IsBought":true)"), std::string::npos) << record;
    // Replaces the boosts' record just saved, so the stack of 21 can't simply be read back as 1.
    // If loading the bought rows granted them again, it would show in this stack, and the visitors
    // would go from 3 to 5.
    Store("BOOSTS", "");
    Run<FakeWorkerSlots, BoostSystem, EventProfitUpgradesSystem>();
    EXPECT_THAT(ForSale(), ElementsAre(5));
    EXPECT_TRUE(Upgrades().IsUpgradeBought(3));
    EXPECT_EQ(BoostStack(21), 0);
    EXPECT_EQ(visitors.GetValue(), 3);

    Run<FakeWorkerSlots, BoostSystem, EventProfitUpgradesSystem>(true);
    EXPECT_THAT(ForSale(), ElementsAre(1, 3, 5, 7)) << "a first entry starts afresh";
}

TEST_F(EventServices, HiringGivesACopySeatsTheWorkerAndTicketsForANewcomerInATutorial) {
    AddCardWithBoost(Card(2, Quality::Common, 1, 1));
    AddUpgrade(1, UpgradesConfigType::HireWorker, 2);
    AddUpgrade(2, UpgradesConfigType::HireWorker, 2);
    Given<CharacterCardSystem>(CardRules{.BoostsFollowEveryCard = true});
    Run<FakeWorkerSlots, CharacterCardsFactory, BoostSystem, EventProfitUpgradesSystem>();
    GameParam& tickets = *game.Get<ICurrencySystem>().Tickets();
    const double ticketsBefore = tickets.GetValue();
    game.Get<GameFlags>().Set(GameFlag::TutorialRunning);

    // Both rows hire card 2. The first hire brings the card to level 1 and pays 2 tickets; the
    // second adds a copy, seats her again and pays nothing more.
    Upgrades().UseUpgrade(table.ProfitUpgrades[0]);
    Upgrades().UseUpgrade(table.ProfitUpgrades[1]);
    const CharacterCard& card = *Get<ICharacterCardFactory>().GetById(2);
    EXPECT_EQ(card.GetLevel(), 1);
    EXPECT_EQ(card.GetAmount(), 2);
    EXPECT_EQ(tickets.GetValue(), ticketsBefore + 2) << "for the first hire only";
    EXPECT_EQ(Get<FakeWorkerSlots>().Unblocked, 2);
    EXPECT_THAT(Get<FakeWorkerSlots>().Seated, ElementsAre(2, 2));
    // The stack follows the level, which is 1, and not the two copies.
    EXPECT_EQ(BoostStack(102), 1);
    game.Get<GameFlags>().Remove(GameFlag::TutorialRunning);
}

// A card's boost follows its level in the slots or out of them, and a worker's runs, empty, before she is hired.
TEST_F(EventServices, CardBoostsFollowTheLevelOfEveryCard) {
    AddCardWithBoost(Card(2, Quality::Common, 1, 1));
    AddCardWithBoost(Card(3, Quality::Common, 1, 1));
    Given<CharacterCardSystem>(CardRules{.BoostsFollowEveryCard = true});
    Run<FakeWorkerSlots, CharacterCardsFactory, BoostSystem>();
    auto& cards = Get<ICharacterCardSystem>();
    EXPECT_EQ(Get<IBoostSystem>().GetBoostById(102)->GetState(), BoostState::Paused) << "not at the scene's start";

    // Card 3 is never given out in this test, so its boost shows the case of a worker not yet
    // hired: active, with a count of 0.
    cards.UpdateWorkerCharacterBoosts();
    EXPECT_EQ(Get<IBoostSystem>().GetBoostById(103)->GetState(), BoostState::Active);
    EXPECT_EQ(BoostStack(103), 0);

    cards.AddCards(2, 1, Place::None);
    EXPECT_EQ(BoostStack(102), 1) << "unseated";
    // Puts the boost one behind its card, which stays at level 1. Two upgrades then take the card
    // to level 3, and the boost must make up the gap to reach 3; adding one for each upgrade would
    // end at 2.
    Get<IBoostSystem>().GetBoostById(102)->SetCounter(0);
    cards.UpgradeCard(2, 0);
    cards.UpgradeCard(2, 0);
    EXPECT_EQ(BoostStack(102), 3) << "once for each level that the boost lacks";
}

TEST_F(EventServices, BoxesAreKeptInTheEventsOwnRecordAndNoCountReadsBelowNone) {
    Run<EventStoreBoxStorageSystem>();
    Save();
    // The whole string is compared, so field order and spacing matter too. An untouched storage
    // still writes its three rows.
    EXPECT_EQ(game.Get<Preferences>().GetString("BOXES"),
              R"({"Data":[{"Type":21,"Amount":0},{"Type":22,"Amount":0},{"Type":23,"Amount":0}]})");

    auto& boxes = Get<IStoreBoxStorageSystem>();
    boxes.Change(Box2, 3);
    // Takes 5 from 3. Reading Box2 alone gives 0, but the total still counts the shortfall: 4 - 2
    // = 2. TaskBox has no row here, so its 1 is not counted.
    boxes.Change(Box2, -5);
    boxes.Change(Box1, 4);
    boxes.Change(TaskBox, 1);
    EXPECT_EQ(boxes.GetAmountBoxByType(Box2), 0);
    EXPECT_EQ(boxes.GetAllBoxesAmount(), 2);
    EXPECT_EQ(boxes.GetAmountBoxByType(TaskBox), 0);

    Save();
    Run<EventStoreBoxStorageSystem>();
    EXPECT_EQ(Get<IStoreBoxStorageSystem>().GetAmountBoxByType(Box1), 4);
    // The total is again 2 and not 4, so the shortfall of Box2 is saved and loaded as well.
    EXPECT_EQ(Get<IStoreBoxStorageSystem>().GetAllBoxesAmount(), 2);
    Run<EventStoreBoxStorageSystem>(true);
    EXPECT_EQ(Get<IStoreBoxStorageSystem>().GetAmountBoxByType(Box1), 0);
}

TEST_F(EventServices, ABoxHoldsTokensAndTheEventsCardsAndAtLeastTheCardThatItsTypePromises) {
    // Card 2 fits only Box1, card 6 only Box2, and card 8 neither, so each box below has one
    // possible answer.
    table.CharacterCards = {Card(2, Quality::Common, 1, 0), Card(6, Quality::Rare, 0, 1, 1),
                            Card(8, Quality::Epic, 0, 0, 1)};
    Run<CharacterCardsFactory, EventRewardGenerateSystem>();
    using Kind = std::pair<GameParamType, int>;
    // Common is the only quality given a chance. The item card range yields nothing in an event's
    // box: the contents below are tokens and character cards alone.
    const BoxConfig noChances{.Type = Box1,
                              .CoinMin = 10,
                              .CoinMax = 12,
                              .ItemCardsMin = 4,
                              .ItemCardsMax = 5,
                              .CommonItemChance = 100,
                              .CommonCardsMin = 1,
                              .CommonCardsMax = 2,
                              .RareCardsMin = 3,
                              .RareCardsMax = 4};
    EXPECT_THAT(Contents(noChances), ElementsAre(Kind(Tokens, 0), Kind(CharacterCards, 2)));

    BoxConfig box2 = noChances;
    box2.Type = Box2;
    EXPECT_THAT(Contents(box2), ElementsAre(Kind(Tokens, 0), Kind(CharacterCards, 6))) << "no common card fits";
    for (const Reward& reward : Get<IRewardGenerateSystem>().GetRewardsForBox(box2)) {
        // The row allows common cards 1 to 2 copies and rare ones 3 to 4, so exactly 3 shows that
        // the rare range was used.
        if (reward.Type == CharacterCards)
            EXPECT_EQ(reward.Amount, 3) << "the rare copies of the row";
    }
    BoxConfig box3 = noChances;
    box3.Type = Box3;
    EXPECT_THAT(Contents(box3), ElementsAre(Kind(Tokens, 0))) << "no card weighs anything in it";

    // The pick names a card and leaves the amount at 0. Card 8 is the only epic one, which makes
    // the result certain; with no legendary card in the table, the next pick is empty.
    EXPECT_EQ(Get<IRewardGenerateSystem>().GetRandomCards(EpicCards), (Reward{CharacterCards, 8, 0}))
        << "whether or not the player has it";
    EXPECT_EQ(Get<IRewardGenerateSystem>().GetRandomCards(LegendaryCards), std::nullopt);
}

TEST_F(EventServices, RewardsGoToTheEventsOwnPurseBoxesCardsAndBoosts) {
    // Boost 42 is there as a trap: a boost reward carries the boost's id where others carry an
    // amount, so adding up two equal rewards of 21 would play 42.
    table.Boosts = {{.Id = 21, .BoostSourceType = BoostSourceType::Store},
                    {.Id = 42, .BoostSourceType = BoostSourceType::Store}};
    table.CharacterCards = {Card(2, Quality::Common, 1, 1)};
    // Each minimum equals its maximum, so an opened box gives exactly 5 tokens and one copy of
    // card 2.
    table.Boxes = {{.Type = Box1, .CoinMin = 5, .CoinMax = 5, .CommonCardsMin = 1, .CommonCardsMax = 1}};
    Run<EventStoreBoxStorageSystem, CharacterCardsFactory, BoostSystem, EventRewardGenerateSystem, EventRewardSystem>();
    auto& rewards = Get<IRewardSystem>();
    auto& boxes = Get<IStoreBoxStorageSystem>();
    ICurrencySystem& purse = game.Get<ICurrencySystem>();
    const double soft = purse.GetCurrencyValue(Soft);
    const double tokens = purse.GetCurrencyValue(Tokens);

    rewards.ClaimRewards({{Box2, 0, 3}}, Place::Task);
    EXPECT_EQ(boxes.GetAmountBoxByType(Box2), 3) << "a task's boxes are stored";
    rewards.ClaimRewards({{Box1, 0, 1}, {Soft, 0, 500}}, Place::GameEvent, true);
    EXPECT_EQ(boxes.GetAmountBoxByType(Box1), 1) << "and a milestone's";
    EXPECT_EQ(purse.GetCurrencyValue(Soft), soft + 500);

    // The place decides what becomes of a box: this one opens them, while a task, an event or the
    // store puts them into storage.
    rewards.ClaimRewards({{Box1, 0, 2}, {Tokens, 0, 10}, {Boost, 0, 21}, {Boost, 0, 21}}, Place::StoreWindowBox, true);
    EXPECT_EQ(purse.GetCurrencyValue(Tokens), tokens + 20) << "two boxes of 5 and the 10";
    EXPECT_EQ(Get<ICharacterCardFactory>().GetById(2)->GetAmount(), 2);
    EXPECT_EQ(boxes.GetAmountBoxByType(Box1), 1) << "the opened boxes are not stored";
    EXPECT_EQ(BoostStack(21), 2) << "two plays of one boost, not one of another";
    EXPECT_EQ(BoostStack(42), 0);

    // Box3 has no row in table.Boxes; storing a box doesn't need one.
    rewards.ClaimReward(Box3, 2, Place::Store);
    EXPECT_EQ(boxes.GetAmountBoxByType(Box3), 2);
}

} // namespace
} // namespace tillside
