/*
 * Checks the rules that the game's logic relies on in the balance tables, such as ids without
 * gaps, prices that leave a new player one way to go, tasks that can be done and chats that hang
 * together. The order of the rows is often part of the rule, so the tables are read as they stand.
 * RowsWith narrows a table down to one location or item; CheckRooms builds on it, with CheckStars
 * and CheckFirstPurchase, to put both item tables through the same checks.
 */
#include "content/shipped_content.h"
#include "core/tools/find.h"

#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

namespace tillside {
namespace {

// What the logic takes for granted about the tables.
class TableRules : public ShippedContent {
protected:
    // Takes the table by value and strikes the other rows from that copy. The rest keep their
    // order, which callers use for first rooms and ascending stars, but pointers into the result
    // don't point into `balance`.
    template <class Row>
    static std::vector<Row> RowsWith(std::vector<Row> rows, int Row::* field, int value) {
        std::erase_if(rows, [&](const Row& row) { return row.*field != value; });
        return rows;
    }

    void CheckRooms(const std::vector<ItemConfig>& table) const {
        std::set<int> ids;
        for (const ItemConfig& item : table) {
            SCOPED_TRACE(fmt::format("Item {}", item.ItemId));
            EXPECT_TRUE(ids.insert(item.ItemId).second) << "The id is taken.";
            EXPECT_EQ(item.StartLevel, 0);
            EXPECT_EQ(item.ServiceType, ServiceType::ProductRequest);
            EXPECT_GT(item.UpgradePriceK, 1);
            EXPECT_GT(item.IncomeK, 1);
            CheckStars(item);
        }
        for (const LevelConfig& level : Locations())
            CheckFirstPurchase(level.Id, RowsWith(table, &ItemConfig::Region, level.Id));

        const auto bakery = RowsWith(table, &ItemConfig::Region, 2);
        // The pointer found and front() belong to the same list, so comparing addresses tells
        // whether item 2 is the first room. The null check comes first, which also keeps front()
        // from being called on an empty list.
        const ItemConfig* tipped = FindBy(bakery, &ItemConfig::ItemId, 2);
        EXPECT_TRUE(tipped && tipped != &bakery.front()) << "Item 2 brings tips, as a later room of location 2.";
    }

    void CheckStars(const ItemConfig& item) const {
        // Starting from 0, the first star must need at least level 1. Stars at 10, 25 and 50 leave
        // `reached` at 50, which then has to be the room's CapLevel.
        int reached = 0;
        for (const ItemStarsConfig& star : RowsWith(balance.ItemStars, &ItemStarsConfig::ItemId, item.ItemId)) {
            EXPECT_EQ(star.LocationId, item.Region);
            EXPECT_GT(star.Levels, reached) << "Stars must ascend.";
            reached = star.Levels;
        }
        EXPECT_EQ(reached, item.CapLevel) << "The last star is the cap.";
    }

    // Whoever could spend the starting coins on anything but the first room would never earn any.
    void CheckFirstPurchase(int levelId, const std::vector<ItemConfig>& rooms) const {
        SCOPED_TRACE(fmt::format("Location {}", levelId));
        const int coins = FindBy(balance.Currencies, &CurrencyConfig::ParamType, GameParamType::Soft)->Value;
        ASSERT_FALSE(rooms.empty());
        // Exactly the first row must be affordable. With 10 coins, prices of 5, 40 and 90 pass,
        // while 5 and 8 fail at the second room, and a first room at 15 fails too.
        for (const ItemConfig& room : rooms)
            EXPECT_EQ(room.Price <= coins, &room == &rooms.front()) << "Item " << room.ItemId;
        for (const auto& upgrade : RowsWith(balance.ProfitUpgrades, &ProfitUpgradesConfig::LocationId, levelId))
            EXPECT_GT(upgrade.Price, coins) << "Upgrade " << upgrade.Id;
    }

    // A task that asks for what its location lacks would keep the player there for good.
    void CheckCanBeDone(const TaskConfig& task) const {
        const auto rooms = RowsWith(balance.Items, &ItemConfig::Region, task.Region);
        const auto upgrades = RowsWith(balance.ProfitUpgrades, &ProfitUpgradesConfig::LocationId, task.Region);
        // Var1 is an id only for tasks about one room or upgrade, so it is read as a number only
        // in those branches.
        if (task.TaskType == GameEvents::ReachItem || task.TaskType == GameEvents::SellItem) {
            const ItemConfig* room = FindBy(rooms, &ItemConfig::ItemId, std::stoi(task.Var1));
            ASSERT_TRUE(room);
            EXPECT_TRUE(task.TaskType == GameEvents::SellItem || task.Count <= room->CapLevel);
        } else if (task.TaskType == GameEvents::BuyUpgrade) {
            EXPECT_TRUE(FindBy(upgrades, &ProfitUpgradesConfig::Id, std::stoi(task.Var1)));
        } else if (task.TaskType == GameEvents::ReachAllItems) {
            // Count is a total over the location: two rooms with caps of 25 and 50 allow at most
            // 75.
            int levels = 0;
            for (const ItemConfig& room : rooms)
                levels += room.CapLevel;
            EXPECT_LE(task.Count, levels);
        }
    }
};

TEST_F(TableRules, Locations) {
    const std::vector<LevelConfig> levels = Locations();
    ASSERT_FALSE(levels.empty());
    for (int id = 1; const LevelConfig& level : levels) {
        // The ids must run 1, 2, 3 in table order, with no gap left by the rows that Locations
        // leaves out.
        EXPECT_EQ(level.Id, id++);
        EXPECT_FALSE(FindBy(level.Rewards, &Reward::Type, GameParamType::Soft))
            << "The wallet resets after a location's rewards.";
    }
    // The count includes the last location itself, so it needs at least one companion in its
    // biome.
    EXPECT_GE(RowsWith(levels, &LevelConfig::BiomeId, levels.back().BiomeId).size(), 2u)
        << "The reset leads to the first location of the last biome.";
}

TEST_F(TableRules, Rooms) {
    CheckRooms(balance.Items);
    SCOPED_TRACE("Items_base");
    EXPECT_EQ(balance.Items_base.size(), balance.Items.size());
    CheckRooms(balance.Items_base);
}

TEST_F(TableRules, Tasks) {
    for (const LevelConfig& level : Locations()) {
        const auto tasks = RowsWith(balance.Tasks, &TaskConfig::Region, level.Id);
        EXPECT_FALSE(tasks.empty()) << "Location " << level.Id << " can't be finished without tasks.";
        for (int id = 1; const TaskConfig& task : tasks) {
            SCOPED_TRACE(fmt::format("Task {} of location {}", task.ID, level.Id));
            // Numbering starts again at 1 in each location, and the table must list the tasks in
            // that order.
            EXPECT_EQ(task.ID, id++);
            CheckCanBeDone(task);
        }
    }
}

TEST_F(TableRules, Upgrades) {
    using enum GameParamType;
    std::set<int> ids;
    std::set<int> hired;
    for (const ProfitUpgradesConfig& upgrade : balance.ProfitUpgrades) {
        EXPECT_TRUE(ids.insert(upgrade.Id).second) << "Two upgrades have the id " << upgrade.Id;
        EXPECT_EQ(upgrade.PriceType, Soft) << "Upgrade " << upgrade.Id;
        if (upgrade.Type == UpgradesConfigType::HireWorker)
            hired.insert(upgrade.Param1);
    }
    for (const CharacterCardConfig& card : balance.CharacterCards) {
        // Works both ways: a worker whom no upgrade hires fails, and so does a hired card of any
        // other type.
        EXPECT_EQ(hired.contains(card.CardId), card.Type == CharacterCardType::WorkerGirl) << "Card " << card.CardId;
        EXPECT_TRUE(card.Type != CharacterCardType::MainCharacter || card.StartLevel == 0)
            << "Nobody wears the outfit.";
    }
    const auto first = RowsWith(balance.ProfitUpgrades, &ProfitUpgradesConfig::LocationId, 1);
    for (const UpgradesConfigType taught : {UpgradesConfigType::AddCustomer, UpgradesConfigType::HireWorker})
        EXPECT_TRUE(FindBy(first, &ProfitUpgradesConfig::Type, taught)) << "The tutorial needs " << EnumName(taught);
    for (const ItemCardUpgradeConfig& step : balance.ItemsCardsUpgradeConfig)
        EXPECT_EQ(step.CurrencyType, Tokens) << "A hard price would bypass the server.";

    std::vector<GameParamType> perks;
    for (const SecondaryUpgradeConfig& perk : balance.SecondaryUpgrades) {
        perks.push_back(perk.UpgradeType);
        EXPECT_TRUE(perk.UpgradeType != OrdersCounter || perk.ParamValue1 >= 1);
    }
    // Each of the five has to occur exactly once, in any order; a repeated or a sixth perk fails
    // too.
    EXPECT_THAT(
        perks, testing::UnorderedElementsAre(OverAllSoftBoost, MaxOfflineTime, CashTips, CashTipsValue, OrdersCounter));
}

TEST_F(TableRules, CurrenciesAndConstants) {
    using enum GameParamType;
    for (const GameParamType type : {Soft, Income, Hard, Tokens, Tickets, MiniGameTickets, Prestige, Exp}) {
        const CurrencyConfig* currency = FindBy(balance.Currencies, &CurrencyConfig::ParamType, type);
        ASSERT_TRUE(currency) << EnumName(type);
        // Among these, Soft has to reset and the others must not, apart from Income, for which
        // either setting passes.
        EXPECT_TRUE(type == Income || currency->Reset == (type == Soft)) << EnumName(type);
    }
    for (const GameParamType type : {ItemPrice, InventoryItemExp})
        EXPECT_TRUE(FindBy(balance.Progressions, &ProgressionConfig::ParamType, type)) << EnumName(type);
    EXPECT_GT(balance.MaxOfflineTime, 60);
    EXPECT_THAT(balance.ReturnWindowShowOfflineTime, testing::AllOf(testing::Ge(60), testing::Le(120)));
}

TEST_F(TableRules, Boosts) {
    using enum BoostSourceType;
    for (const auto& [id, source] : {std::pair{1, InventoryItemsBoost}, {2, OverAllSoftBoost}, {10, AllItemsBoost}}) {
        const BoostConfig* boost = FindBy(balance.Boosts, &BoostConfig::Id, id);
        EXPECT_TRUE(boost && boost->BoostSourceType == source) << "Boost " << id << " must be " << EnumName(source);
    }

    std::set<std::pair<BoostSourceType, int>> sources;
    for (const BoostConfig& boost : balance.Boosts) {
        const BoostSourceType source = boost.BoostSourceType;
        sources.emplace(source, boost.SourceId);
        const bool endsWithLocation =
            std::set{TargetItemBoost, ItemBoost, ItemCycleBoost, AllItemsBoost}.contains(source);
        // The two sets differ in one member each. AllItemsBoost ends with the location but is not
        // tied to one room, so it must be global; ItemCardBoost is for one room yet outlives the
        // location, so its ClearMigrates must be false.
        const bool isOfOneRoom = std::set{TargetItemBoost, ItemBoost, ItemCycleBoost, ItemCardBoost}.contains(source);
        EXPECT_EQ(boost.ClearMigrates, endsWithLocation) << "Boost " << boost.Id;
        EXPECT_NE(boost.Global, isOfOneRoom) << "Boost " << boost.Id;
    }
    for (const CharacterCardConfig& card : balance.CharacterCards)
        EXPECT_TRUE(sources.contains({CharacterCardBoost, card.CardId})) << "Card " << card.CardId << " has no boost.";
    for (const ItemConfig& item : balance.Items) {
        for (const BoostSourceType source : {TargetItemBoost, ItemCardBoost})
            EXPECT_TRUE(sources.contains({source, item.ItemId})) << "Item " << item.ItemId << ": " << EnumName(source);
    }
}

// Each chat is played as the table says, and its history is rebuilt from the thread that the answer picked.
TEST_F(TableRules, Chats) {
    // The key sorts by card and then by chat number, so a card's chats come up in ascending order,
    // while the steps inside one keep the order of the table. The pointers refer to rows of
    // `balance`, which doesn't change here.
    std::map<std::pair<int, int>, std::vector<const ChatConfig*>> chats;
    for (const ChatConfig& row : balance.Chats)
        chats[{row.CharacterId, row.ChatId}].push_back(&row);
    // Of each card: the number and the level of its last chat so far.
    std::map<int, std::pair<int, int>> lastChat;
    for (const auto& [key, rows] : chats) {
        const auto [character, chat] = key;
        SCOPED_TRACE(fmt::format("Chat {} of card {}", chat, character));
        // A card met for the first time starts at 0 and 0, so its first chat must have number 1
        // and a level above 0.
        auto& [number, level] = lastChat[character];
        EXPECT_EQ(chat, number + 1) << "A card's chats are numbered from 1 without a gap.";
        EXPECT_GT(rows.front()->RequiredLevel, level) << "Each chat needs a higher level than the one before.";
        // Updated even after a failure, so that chats 1, 3 and 4 are reported once, at 3.
        number = chat;
        level = rows.front()->RequiredLevel;
        int choices = 0;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const ChatConfig& row = *rows[index];
            SCOPED_TRACE(fmt::format("Step {}", row.StepId));
            EXPECT_EQ(row.StepId, static_cast<int>(index) + 1) << "The steps are numbered without a gap.";
            EXPECT_EQ(row.RequiredLevel, rows.front()->RequiredLevel);
            if (row.StepAction == ChatStepAction::ChoseAnswer) {
                ++choices;
                EXPECT_FALSE(row.StepActionParam1.empty() || row.StepActionParam2.empty());
            } else if (row.StepAction == ChatStepAction::ShowMessage) {
                EXPECT_FALSE(row.StepActionParam1.empty());
                // `choices` counts the answers met so far, which is why the steps have to be taken
                // in order. While it is 0 the second text must be empty, and from then on it must
                // be filled.
                EXPECT_EQ(row.StepActionParam2.empty(), choices == 0)
                    << "A text before the answer has one version; after it, one for each answer.";
            } else if (row.StepAction == ChatStepAction::ShowPhoto) {
                const PhotoConfig* photo = FindBy(balance.Photos, &PhotoConfig::ID, std::stoi(row.StepActionParam1));
                EXPECT_TRUE(photo && photo->Type == SpriteType::ChatPhoto);
                EXPECT_EQ(row.Position, ChatSpeakerPosition::Left);
            }
        }
        EXPECT_EQ(choices, 1);
        EXPECT_EQ(rows.back()->StepAction, ChatStepAction::UnblockControl);
    }
    for (const CharacterCardConfig& card : balance.CharacterCards) {
        const bool contact = card.Type == CharacterCardType::WorkerGirl || card.Type == CharacterCardType::ManagerGirl;
        // Entries of `lastChat` come only from chats, so this demands at least one chat for
        // workers and managers and none for other cards.
        EXPECT_EQ(lastChat.contains(card.CardId), contact) << "Card " << card.CardId;
    }
}

TEST_F(TableRules, PhotosAndCollections) {
    std::set<std::string> names;
    for (std::size_t index = 0; index < balance.Photos.size(); ++index) {
        const PhotoConfig& photo = balance.Photos[index];
        SCOPED_TRACE(fmt::format("Photo {}", photo.ID));
        // The id is the place in the table plus one: photo 7 stands at index 6.
        EXPECT_EQ(photo.ID, static_cast<int>(index) + 1);
        EXPECT_TRUE(names.insert(photo.FullResSpriteName).second) << "The name is taken.";
        // Holds both ways: a collection photo needs a collection, and other photos must have 0.
        EXPECT_EQ(photo.CollectionId != 0, photo.Type == SpriteType::CollectionPhoto);
        if (photo.CollectionId != 0)
            EXPECT_TRUE(FindBy(balance.Collections, &CollectionConfig::ID, photo.CollectionId));
    }
    for (const CharacterCardConfig& card : balance.CharacterCards) {
        if (!card.IsAnimatedAvatar)
            continue;
        const auto avatar = std::ranges::find_if(balance.Photos, [&](const PhotoConfig& photo) {
            return photo.Type == SpriteType::CharacterAvatar && photo.CharacterId == card.CardId;
        });
        // Only the first avatar found counts, so one with a film further down the table doesn't
        // help.
        EXPECT_TRUE(avatar != balance.Photos.end() && !avatar->AnimationUri.empty())
            << "Card " << card.CardId << " moves, so it needs its film.";
    }

    const std::set counted{GameEvents::TaskFinished,  GameEvents::ReachRank,     GameEvents::BuildItem,
                           GameEvents::OnlineTime,    GameEvents::ServeVisitors, GameEvents::ChatFinished,
                           GameEvents::CollectCashTip};
    // The last id met for each action, starting from 0. Chains may interleave: 3 and 7 of one
    // action pass with 5 of another between them, but 7 followed by 3 of the same action fails.
    std::map<GameEvents, int> lastOfChain;
    for (const CollectionConfig& collection : balance.Collections) {
        SCOPED_TRACE(fmt::format("Collection {}", collection.ID));
        EXPECT_TRUE(counted.contains(collection.Action)) << "Nothing counts " << EnumName(collection.Action);
        EXPECT_GT(collection.ID, lastOfChain[collection.Action]) << "A chain runs in the order of its ids.";
        lastOfChain[collection.Action] = collection.ID;
        EXPECT_TRUE(FindBy(balance.Photos, &PhotoConfig::CollectionId, collection.ID)) << "It has no photos.";
    }
}
} // namespace
} // namespace tillside
