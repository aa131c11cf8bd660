/*
 * Runs the card, upgrade and equipment systems on small balance tables and checks what they hand
 * out, charge, save and restore. A test first fills the table, then calls Start or Run, which
 * builds the systems and loads the stored records, and reads the results through Get. Calling Save
 * and then Start plays a reload: the records go to the preferences and new systems read them back.
 * Each Start replaces the systems of the one before, so references from Get must be fetched again,
 * while the wallet, the flags and the game parameters belong to the running game and carry over.
 */
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/cards/character_cards_inventory_system.h"
#include "economy/cards/character_cards_silent_control_system.h"
#include "economy/currency/currency_system.h"
#include "economy/economy_rules.h"
#include "economy/formulas/math_system.h"
#include "economy/income/level_offline_system.h"
#include "economy/inventory/inventory_system.h"
#include "economy/inventory/targets_inventory_controller.h"
#include "economy/ports/equipment_views.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "economy/upgrades/secondary_upgrades_system.h"

#include <algorithm>
#include <map>

namespace tillside {

namespace {

using enum CharacterBodyPart;
using enum CharacterCardType;
using testing::ElementsAre;

// The main character, with a slot for a hat and one for a tool.
class Dummy final : public IEquipmentViews, public IInitGameLogic {
public:
    // Records the last name given for each body part, so a test can read what is worn without a
    // skin.
    struct View final : IEquipmentView {
        bool IsSkinLoaded() const override { return true; }
        void ChangeEquipItem(CharacterBodyPart part, std::string_view name) override { Worn[part] = name; }

        std::map<CharacterBodyPart, std::string> Worn;
    };

    // Answers with the same view for whatever skin is asked for. The method is const but hands out
    // a view that can be changed, hence the mutable Look.
    IEquipmentView* FindEquipmentView(CharacterSkin) const override { return &Look; }
    // Runs before the load phase, so the slots exist by the time a saved inventory refers to them.
    // Ids 1 and 4 are also the slot ids in the hand-written record of the last test.
    void InitGameLogic() override {
        _inventory->RegisterItemSlot({1, Head});
        _inventory->RegisterItemSlot({4, Tool});
    }

    mutable View Look;

private:
    Inject<IInventorySystem> _inventory{this};
};

class CardRules : public EconomyRules {
protected:
    // Gives the card a boost of its own with id 100 + id, so card 2 is followed through boost 102.
    // The weight of 1 lets the card store draw it, unless a test changes that.
    void AddCard(int id, CharacterCardType type, int region = 0) {
        CharacterCardConfig& card = table.CharacterCards.emplace_back();
        card.CardId = id;
        card.Type = type;
        card.RegionUnlocked = region;
        card.Box1Weight = 1;
        table.Boosts.push_back(
            {.Id = 100 + id, .BoostSourceType = BoostSourceType::CharacterCardBoost, .SourceId = id});
    }
    // The number goes into both Count and Param1, so a caller passes a customer count or a card id
    // without having to know which field the type reads.
    const ProfitUpgradesConfig& AddUpgrade(int id, UpgradesConfigType type, int countOrCard) {
        ProfitUpgradesConfig& row = table.ProfitUpgrades.emplace_back();
        row.LocationId = 1;
        row.Id = id;
        row.Type = type;
        row.Count = row.Param1 = countOrCard;
        return row;
    }
    // Also makes new worker slots: Seated is empty and Unblocked is 0 after every call, so what
    // they hold was done since then, by the load included.
    void Start() {
        Run<FakeWorkerSlots, CharacterCardSystem, CharacterCardsFactory, CharacterCardsSilentControlSystem, BoostSystem,
            ProfitUpgradesSystem>();
    }
    // The id must be in the table, since the result is dereferenced without a check. The same goes
    // for BoostStack.
    CharacterCard& CardOf(int id) { return *Get<ICharacterCardFactory>().GetById(id); }
    int BoostStack(int id) { return Get<IBoostSystem>().GetBoostById(id)->GetCounter(); }
};

TEST_F(CardRules, AWorkerBoostsByLevelButOnlyFromASlot) {
    for (const int id : {2, 3, 4})
        AddCard(id, WorkerGirl);
    Start();
    auto& cards = Get<ICharacterCardSystem>();
    cards.AddCards(2, 5, GetRewardPlace::Store);
    EXPECT_EQ(BoostStack(102), 1);
    // Spends two of the five cards, which leaves 3 at level 2. Nobody is seated, so the stack of 1
    // from the first cards drops to 0.
    cards.UpgradeCard(2, 2);
    EXPECT_EQ(std::tuple(CardOf(2).GetLevel(), CardOf(2).GetAmount(), BoostStack(102)), std::tuple(2, 3, 0));
    // Writing to Seated directly tells nobody, so the boosts have to be updated by hand. The stack
    // then equals the card's level, 2.
    Get<FakeWorkerSlots>().Seated = {2};
    cards.UpdateWorkerCharacterBoosts();
    EXPECT_EQ(BoostStack(102), 2);

    // A second owned card is still too few for the store; the third brings a set of three offers.
    // Their order is left open, as they are drawn.
    cards.AddCards(3, 1, GetRewardPlace::Store);
    EXPECT_TRUE(cards.GetStoreData().Cards.empty());
    cards.AddCards(4, 1, GetRewardPlace::Store);
    std::vector<int> offered;
    for (const StoreCardData& offer : cards.GetStoreData().Cards)
        offered.push_back(offer.CardId);
    EXPECT_THAT(offered, testing::UnorderedElementsAre(2, 3, 4));
}

TEST_F(CardRules, TheCardStoreDrawsAroundCardsThatWeighNothingAndEndsWhenOnlyThoseAreLeft) {
    for (const int id : {1, 2, 3, 4, 5})
        AddCard(id, WorkerGirl);
    // The cards were added with ids from 1, so index 0 is card 1. The weights become 0, 1, 0, 1
    // and 3, which leaves cards 2, 4 and 5 to be drawn.
    table.CharacterCards[0].Box1Weight = 0;
    table.CharacterCards[2].Box1Weight = 0;
    table.CharacterCards[4].Box1Weight = 3;
    Start();
    auto& cards = Get<ICharacterCardSystem>();
    // Reads the store anew at each call, so the same lambda serves before and after a draw.
    const auto offered = [&] {
        std::vector<int> ids;
        for (const StoreCardData& offer : cards.GetStoreData().Cards)
            ids.push_back(offer.CardId);
        return ids;
    };
    for (const int id : {1, 2, 3})
        cards.AddCards(id, 1, GetRewardPlace::Store);
    // Three owned, of which one weighs something: the draw ends after it.
    EXPECT_THAT(offered(), testing::ElementsAre(2));
    cards.AddCards(4, 1, GetRewardPlace::Store);
    EXPECT_THAT(offered(), testing::ElementsAre(2)) << "a set that has offers is kept";

    cards.AddCards(5, 1, GetRewardPlace::Store);
    // Repeated because the draw is random: one pass could avoid a weightless or doubled card by
    // luck. With three cards that weigh something and three offers, each draw must give exactly
    // those, in some order, however heavy card 5 is.
    for (int draw = 0; draw < 20; ++draw) {
        // Without this the old offers would be kept and the next AddCards would draw nothing new.
        cards.GetStoreData().Cards.clear();
        cards.AddCards(5, 1, GetRewardPlace::Store);
        EXPECT_THAT(offered(), testing::UnorderedElementsAre(2, 4, 5));
    }
}

// At location 3 a worker of region 1 is overdue but one of region 3 is not yet, while a manager of
// region 3 is handed over at once. Card 9, with region 0, stays out. At location 2 even card 2 has
// to wait.
TEST_F(CardRules, OverdueCardsAreHandedOverFromTheThirdLocation) {
    AddCard(2, WorkerGirl, 1);
    AddCard(3, WorkerGirl, 3);
    AddCard(8, ManagerGirl, 3);
    AddCard(9, ManagerGirl, 0);
    for (const auto& [level, owned] : {std::pair{2, std::vector<int>{}}, {3, {2, 8}}}) {
        // Must come before Start, because the cards are handed over while the systems start.
        // Nothing is saved between the passes, so the second begins without cards again.
        game.Get<LevelSystem>().SetLevel(level);
        Start();
        std::vector<int> ids;
        // A card that is not owned is not listed under level 1, so this list is the set of cards
        // handed over.
        for (const CharacterCard* card : Get<ICharacterCardFactory>().GetByCardLevel(1))
            ids.push_back(card->GetId());
        EXPECT_EQ(ids, owned) << level;
    }
}

TEST_F(CardRules, ProfitUpgradesGiveTheSameAfterAReload) {
    AddCard(2, WorkerGirl);
    AddUpgrade(1, UpgradesConfigType::AddCustomer, 3);
    AddUpgrade(2, UpgradesConfigType::HireWorker, 2);
    AddUpgrade(3, UpgradesConfigType::HireWorker, 2);
    AddUpgrade(4, UpgradesConfigType::HireWorkerAny, 0);
    // Created in the running game, so the reference stays good through the later Starts, unlike
    // one from Get.
    const GameParam& visitors =
        game.Get<GameParamFactory>().CreateParam(GameParamOwnerType::SpawnSystem, GameParamType::Counter);
    Start();
    // A used upgrade leaves the list, so the front one is number 1, then 2, then 3. Number 4 stays
    // unused and must not show up in the record.
    for (int bought = 0; bought < 3; ++bought)
        Get<IProfitUpgradesSystem>().UseUpgrade(*Get<IProfitUpgradesSystem>().GetUpgrades().front());
    EXPECT_EQ(visitors.GetValue(), 4);
    EXPECT_EQ(Get<FakeWorkerSlots>().Unblocked, 2);
    EXPECT_THAT(Get<FakeWorkerSlots>().Seated, ElementsAre(2)) << "hired twice, seated once";

    Save();
    EXPECT_EQ(game.Get<Preferences>().GetString("PROFITS"), R"({"Data":[1,2,3]})");
    // The parameter outlives the systems, so 4 means that the three customers were not added on
    // top once more, which would give 7. Likewise the two hires leave two cards and not four.
    Start();
    EXPECT_EQ(visitors.GetValue(), 4);
    EXPECT_EQ(CardOf(2).GetAmount(), 2);

    // Only the card record is replaced. PROFITS still lists upgrades 2 and 3, and from those the
    // load can tell that card 2 was hired.
    Store("CARD_CHARACTERS", "");
    Start();
    EXPECT_TRUE(CardOf(2).IsOwned()) << "a hired worker whose card was lost is hired again";
}

TEST_F(CardRules, OlderAndDamagedRecordsOfProfitUpgrades) {
    AddUpgrade(1, UpgradesConfigType::HireWorkerAny, 0);
    AddUpgrade(2, UpgradesConfigType::HireWorkerAny, 0);
    // Being listed in the older record counts as bought, whatever IsBought says, so 2 is taken
    // over. Id 77 has no row in the table and is dropped. The old key goes once it has been
    // converted.
    Store("PROFIT_UPGRADES", R"({"Upgrades":[{"Config":{"Id":2},"IsBought":false},{"Config":{"Id":77}}]})");
    Start();
    EXPECT_EQ(Get<ProfitUpgradesSystem>().GetData().JsonData, R"({"Data":[2]})");
    EXPECT_FALSE(game.Get<Preferences>().HasKey("PROFIT_UPGRADES"));

    // The cloud brings the older record back.
    Store("PROFIT_UPGRADES", R"({"Upgrades":[{"Config":{"Id":2}}]})");
    // With both records present the newer one wins: the older alone would leave upgrade 1 on
    // offer.
    Store("PROFITS", R"({"Data":[1,2]})");
    Start();
    EXPECT_EQ(Get<IProfitUpgradesSystem>().GetUpgrades().size(), 0u);

    // A record cut off in the middle reads as nothing bought. Both upgrades can be on offer only
    // because the previous Start removed the older record, which would have marked 2 as bought.
    Store("PROFITS", R"({"Data":[1,)");
    Start();
    EXPECT_EQ(Get<IProfitUpgradesSystem>().GetUpgrades().size(), 2u);
}

TEST_F(CardRules, AProfitUpgradeIsSoldOnceForItsPriceInItsOwnCurrency) {
    for (const auto& [id, location, price, currency] : {std::tuple{1, 1, 100.f, GameParamType::Soft},
                                                        {2, 1, 5.f, GameParamType::Hard},
                                                        {3, 2, 1.f, GameParamType::Soft}}) {
        ProfitUpgradesConfig& row = table.ProfitUpgrades.emplace_back();
        row.LocationId = location;
        row.Id = id;
        row.Type = UpgradesConfigType::AddCustomer;
        row.Count = 3;
        row.Price = price;
        row.PriceType = currency;
    }
    GameParam& visitors =
        game.Get<GameParamFactory>().CreateParam(GameParamOwnerType::SpawnSystem, GameParamType::Counter);
    Start();
    auto& upgrades = Get<IProfitUpgradesSystem>();
    auto& wallet = game.Get<ICurrencySystem>();
    // Set once for all the cases, and exactly the price of upgrade 2, while soft currency is set
    // anew in each case.
    wallet.Hard()->SetValue(5);

    // The order matters, since purchases carry over: the third case needs the upgrade bought in
    // the second, and hard currency stays at 0 after the fourth.
    const struct {
        const char* What;
        int Id;
        double Soft;
        bool Bought;
        double SoftAfter;
        double HardAfter;
    } cases[] = {
        {"short of its price", 1, 99, false, 99, 5},    {"for its price", 1, 100, true, 0, 5},
        {"once only", 1, 100, false, 100, 5},           {"in its own currency", 2, 100, true, 100, 0},
        {"of another location", 3, 100, false, 100, 0},
    };
    for (const auto& [what, id, soft, bought, softAfter, hardAfter] : cases) {
        const ProfitUpgradesConfig& row = *FindBy(table.ProfitUpgrades, &ProfitUpgradesConfig::Id, id);
        wallet.Soft()->SetValue(soft);
        // Bought customers add up over the cases, so each case checks the difference and not the
        // total.
        const double before = visitors.GetValue();
        // Asked before Buy and with the balance checked only afterwards, so a CanBuy that took
        // money would show up too.
        EXPECT_EQ(upgrades.CanBuy(row), bought) << what;
        EXPECT_EQ(upgrades.Buy(row), bought) << what;
        EXPECT_EQ(std::tuple(wallet.Soft()->GetValue(), wallet.Hard()->GetValue()), std::tuple(softAfter, hardAfter))
            << what;
        EXPECT_EQ(visitors.GetValue() - before, bought ? 3 : 0) << what;
    }
    // Upgrade 3 was not bought, yet the list is empty: it holds the current location's rows only.
    EXPECT_TRUE(upgrades.GetUpgrades().empty());
}

TEST_F(CardRules, SecondaryUpgradesStopAtTheirLastLevel) {
    table.MaxOfflineTime = 1000;
    // Both rows are made before a reference is taken to either, so no later growth can move them.
    table.SecondaryUpgrades.resize(2);
    SecondaryUpgradeConfig& offline = table.SecondaryUpgrades[0];
    offline.UpgradeType = GameParamType::MaxOfflineTime;
    offline.ParamValue1 = 1800;
    offline.MaxLevel = 3;
    offline.HardPrice = 5;
    offline.HardPriceK = 2;
    SecondaryUpgradeConfig& overall = table.SecondaryUpgrades[1];
    overall.UpgradeType = GameParamType::OverAllSoftBoost;
    // For this type the value is the id of a boost. There is no boost 2 in the first run, hence
    // the bonus of 0.
    overall.ParamValue1 = 2;
    overall.LevelUpK = 0.05f;
    overall.MaxLevel = 2;
    Run<BoostSystem, SecondaryUpgradesSystem>();
    EXPECT_EQ(Get<SecondaryUpgradesSystem>().GetBonusValue(overall, 0), 0) << "without its boost";

    table.Boosts = {{.Id = 2, .BaseValue = 0.01f}};
    // Run again so that the boost system takes up the new row. The references are fetched after
    // it, as those of the first run would be dead.
    Run<BoostSystem, SecondaryUpgradesSystem>();
    auto& upgrades = Get<SecondaryUpgradesSystem>();
    const Boost& boost = *Get<IBoostSystem>().GetBoostById(2);
    EXPECT_EQ(boost.GetBoostValue(), 0.01f);
    EXPECT_EQ(upgrades.GetPrice(offline), 5);

    // Four purchases are one more than the first row allows and two more than the second, so the
    // levels stop at 3 and 2.
    for (int purchase = 0; purchase < 4; ++purchase) {
        upgrades.UpgradeParam(offline);
        upgrades.UpgradeParam(overall);
    }
    // 1000 from the table plus 3 x 1800. The boost becomes 2 x 0.05 = 0.1, which takes the place
    // of its base value of 0.01 and is not added to it.
    EXPECT_EQ(Get<ILevelOfflineSystem>().GetMaxOfflineTime(), 6400);
    EXPECT_EQ(boost.GetBoostValue(), 0.1f);
    EXPECT_EQ(upgrades.GetPrice(offline), 30);
    EXPECT_EQ(upgrades.GetBonusValue(offline, 1), 1800);
    // Level 4 is counted as the last level, 3, so the bonus is 3 x 1800 = 5400.
    EXPECT_EQ(upgrades.GetBonusValue(offline, 4), 5400);
}

TEST_F(CardRules, ASecondaryUpgradeIsSoldForTheQuotedPriceWhileItHasLevelsLeft) {
    SecondaryUpgradeConfig& offline = table.SecondaryUpgrades.emplace_back();
    offline.UpgradeType = GameParamType::MaxOfflineTime;
    offline.ParamValue1 = 1800;
    offline.MaxLevel = 2;
    offline.HardPrice = 5;
    offline.HardPriceK = 2;
    Run<SecondaryUpgradesSystem>();
    auto& upgrades = Get<SecondaryUpgradesSystem>();
    auto& wallet = game.Get<ICurrencySystem>();
    auto& flags = game.Get<GameFlags>();
    // The result may be read only from a finished task, so a pending one fails the check and
    // counts as not bought.
    const auto buy = [&](double quote) {
        Task<bool> bought = upgrades.Buy(offline, quote);
        EXPECT_TRUE(bought.IsDone()) << "offline the answer is at once";
        return bought.IsDone() && bought.GetResult();
    };

    flags.Set(GameFlag::TutorialRunning, FlagScope::Level, false);
    EXPECT_EQ(upgrades.GetPriceToPay(offline), 0) << "free in a tutorial";
    flags.Remove(GameFlag::TutorialRunning);
    EXPECT_EQ(upgrades.GetPriceToPay(offline), 5);

    // The level carries over from case to case. The third case buys level 2 with an empty wallet
    // because the quote of 0 is what gets charged, and the fourth is refused although 100 would
    // cover the 20.
    const struct {
        const char* What;
        double Hard;
        double Quote;
        bool Bought;
        int Level;
        double HardAfter;
    } cases[] = {
        {"short of the price", 4, 5, false, 0, 4},
        {"for the price", 5, 5, true, 1, 0},
        {"free, as it was shown in a tutorial", 0, 0, true, 2, 0},
        {"past its last level", 100, 20, false, 2, 100},
    };
    for (const auto& [what, hard, quote, bought, level, hardAfter] : cases) {
        wallet.Hard()->SetValue(hard);
        // Asking must neither charge nor raise the level, otherwise the Buy that follows would
        // give other numbers.
        Task<bool> canBuy = upgrades.CanBuy(offline, quote);
        ASSERT_TRUE(canBuy.IsDone()) << what;
        EXPECT_EQ(canBuy.GetResult(), bought) << what;
        EXPECT_EQ(buy(quote), bought) << what;
        EXPECT_EQ(upgrades.GetLevel(GameParamType::MaxOfflineTime), level) << what;
        EXPECT_EQ(wallet.Hard()->GetValue(), hardAfter) << what;
    }
    EXPECT_TRUE(upgrades.IsAtMaxLevel(offline));
}

class EquipmentRules : public CardRules {
protected:
    EquipmentRules() {
        AddCard(0, MainCharacter);
        // Replaces the whole list, including the boost that AddCard has just added for card 0, so
        // boost 1 is the only one left.
        table.Boosts = {{.Id = 1, .BoostSourceType = BoostSourceType::InventoryItemsBoost, .SourceId = 1}};
        table.Progressions = {{.ParamType = GameParamType::InventoryItemExp, .K1 = 2}};
        for (const auto& [id, part, name] : {std::tuple{1, Head, "cap"}, {2, Head, "crown"}, {3, Tool, "whisk"}}) {
            InventoryItemConfig& row = table.InventoryItems.emplace_back();
            row.Id = id;
            row.SlotType = part;
            row.SkeletonName = name;
            row.ExpValue = 10;
            row.MaxLevel = 5;
            row.BoostK = 25;
            row.Boosts = {{GameParamType::InventoryItemSoftBoost, 25.0f * static_cast<float>(id)}};
        }
    }
    // Hides the Start of CardRules, which is not virtual, so equipment tests get this set of
    // systems. Dummy registers its slots in the first phase, before the inventory is loaded.
    void Start() {
        Run<CharacterCardsFactory, CharacterCardsInventorySystem, BoostSystem, MathSystem, Dummy, InventorySystem,
            TargetsInventoryController>();
    }
    InventorySystem& Inventory() { return Get<InventorySystem>(); }
    // Takes the id of a piece and not of its row in the table: four caps and a crown are pieces 1
    // to 5.
    InventoryItem* Piece(int id) { return Inventory().GetItemData(id); }
    // Looking up a part that nothing was put on yields an empty name, so it reads the same as one
    // taken off.
    std::string Worn(CharacterBodyPart part) { return Get<Dummy>().Look.Worn[part]; }
    float Bonus() { return Get<IBoostSystem>().GetBoostById(1)->GetBoostValue(); }
};

TEST_F(EquipmentRules, WearingSwappingMergingAndTakingOff) {
    Start();
    Inventory().AddItems(1, 4);
    Inventory().AddItem(2);
    Inventory().TryEquipItem(Piece(1));
    EXPECT_EQ(std::pair(Worn(Head), Bonus()), std::pair(std::string("cap"), 0.25f));
    // The crown takes over the head slot and the cap goes back to the stock with an amount of 1.
    // The bonus is the row's percentage as a share: 25 for the cap, 50 for the crown.
    Inventory().TryEquipItem(Piece(5));
    EXPECT_EQ(std::pair(Worn(Head), Bonus()), std::pair(std::string("crown"), 0.5f));
    EXPECT_EQ(Piece(1)->Data.Amount, 1);

    Piece(2)->Data.Exp = 5;
    // Three caps give 10 each and piece 2 passes on its own 5, so the crown gets 35. It is in the
    // list itself but is neither counted nor used up.
    Inventory().UpgradeItem(*Piece(5), {Piece(1), Piece(2), Piece(3), Piece(5)});
    EXPECT_EQ(Piece(5)->Data.Exp, 35);
    EXPECT_THAT(Inventory().GetAllItems(), ElementsAre(Piece(4), Piece(5)));

    Save();
    Start();
    // Level 2 costs 10 and level 3 another 20, so 35 is level 3. The bonus is then 50 + 2 x 25 =
    // 100 percent.
    EXPECT_EQ(std::pair(Worn(Head), Bonus()), std::pair(std::string("crown"), 1.0f));
    Inventory().TryUnEquipItem(Piece(5));
    EXPECT_EQ(std::pair(Worn(Head), Bonus()), std::pair(std::string(), 0.0f));
}

TEST_F(EquipmentRules, ASaveOutlivesADroppedRowAndAMissingWearer) {
    // Piece 17 belongs to row 99, which the table does not have, and still fills the head slot.
    // Piece 2 is a whisk in the tool slot.
    Store("INVENTORY", R"({"Items":[{"ConfigId":99,"ItemData":{"Id":17,"Amount":0,"IsEquipped":true}},)"
                       R"({"ConfigId":3,"ItemData":{"Id":2,"Amount":0,"IsEquipped":true}}],)"
                       R"("Slots":[{"SlotId":1,"SlotType":1,"ItemId":17},{"SlotId":4,"SlotType":4,"ItemId":2}]})");
    Start();
    EXPECT_FALSE(Inventory().IsItemEquipped(17));
    EXPECT_EQ(Worn(Tool), "whisk");

    // Without a main character the stored whisk stays equipped, but a new piece cannot be put on.
    table.CharacterCards.clear();
    Start();
    EXPECT_TRUE(Inventory().IsItemEquipped(2));
    Inventory().AddItem(1);
    // New ids go on after the highest one in the record, 17, even though that piece was dropped.
    ASSERT_TRUE(Piece(18));
    Inventory().TryEquipItem(Piece(18));
    EXPECT_FALSE(Piece(18)->Data.IsEquipped);
}

} // namespace

} // namespace tillside
