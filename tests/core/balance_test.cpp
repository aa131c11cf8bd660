/*
 * Covers the way from balance text to usable tables: first the reward strings inside single rows,
 * then whole tables that are loaded, overlaid with a download and looked up. The table tests run
 * on a small set of JSON files in memory and a downloader whose answer the test releases by hand,
 * so they can see that the start waits for it. The last test loads the real assets instead,
 * through the same loader type the game balance takes.
 */
#include "core/balance/balance_loader.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/balance/ports/json_downloader.h"
#include "core/balance/reward_string.h"
#include "core/balance/table_classes.h"
#include "engine/assets/assets.h"
#include "engine/base/app_state.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/data/json.h"

#include <gmock/gmock.h>

#include <map>

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum GameParamType;
using Rewards = std::vector<Reward>;

// Runs the step that turns a row's raw text fields into its derived ones, since building a row by
// hand leaves those unset. The row is taken by value, so a temporary can be passed and the
// finished copy returned.
template <class Row>
Row Parsed(Row row) {
    row.OnParsed();
    return row;
}

TEST(RewardString, SkipsEmptyItemsAndEndsAtTheFirstBadOne) {
    // A reward reads as kind, id, amount, while the text puts the amount before the id:
    // "CharacterCards-1-7" is one of card 7. An item without an amount, like "Hard", is skipped,
    // but a zero, negative or infinite amount or an unknown kind ends the list, so "Tokens-5"
    // after "Hard-0" is lost. Kinds may be numbers or lower case, amounts may hold commas or
    // exponents, and an unreadable id becomes 0.
    const std::pair<std::string_view, Rewards> cases[] = {
        {"", {}},
        {"Soft-100;;Hard;Hard-5;", {{Soft, 0, 100}, {Hard, 0, 5}}},
        {"Soft-100;Hard-0;Tokens-5", {{Soft, 0, 100}}},
        {"soft-1.5;Diamonds-1;Hard-5", {{Soft, 0, 1.5}}},
        {"2-1,000; Tokens - 2e1", {{Hard, 0, 1000}, {Tokens, 0, 20}}},
        {"CharacterCards-1-7;Photo-1-x", {{CharacterCards, 7, 1}, {Photo, 0, 1}}},
        {"None-1;Soft-1", {}},
        {"Soft--5", {}},
        {"Soft-inf", {}},
    };
    for (const auto& [text, rewards] : cases)
        EXPECT_EQ(ParseRewards(text), rewards) << text;
}

TEST(RewardString, SomeRowsReadItTheirOwnWay) {
    EXPECT_THROW(Parsed(LevelConfig{.OnUnlockRewards = "Diamonds-1"}), Error);
    // The single reward expected here and in the next check is the last one of the readable list.
    // In the next one "Hard-0" ends that list, which leaves Box1 with 2.
    EXPECT_EQ(Parsed(BoxFreeRewardConfig{.RewardText = "Soft-100;Hard-5"}).Reward, Reward(Hard, 0, 5));
    EXPECT_EQ(Parsed(BattlePassRewardData{.ExtraRewardStr = "Soft-1;Box1-2;Hard-0"}).ExtraReward, Reward(Box1, 0, 2));
    // The event row takes the kind of the first item, but the 5 lands in the id field and the
    // amount stays 0. An unknown kind gives a default reward rather than an error.
    EXPECT_EQ(Parsed(EventRewardConfig{.Reward = "Soft-100;Hard-5"}).RewardData, Reward(Soft, 5, 0));
    EXPECT_EQ(Parsed(EventRewardConfig{.Reward = "Diamonds-5"}).RewardData, Reward());
    // Unlike the plain parser, this row keeps "Hard" without an amount as 0 and steps over the
    // unknown kind, so "Soft-50" is still read.
    EXPECT_EQ(Parsed(LeaderboardRewardConfig{.Reward = "Hard;;Diamonds-1;Soft-50"}).Rewards,
              Rewards({{Hard, 0, 0}, {Soft, 0, 50}}));

    // For an in-app reward the parameter is not read as rewards. The icon list keeps its empty
    // middle entry, so later icons hold their positions.
    const auto paid = Parsed(ChainOfferRewardsConfig{
        .RewardType = ChainOfferType::InAppReward, .ParamString = "Soft-1", .RewardIcons = "a;;b"});
    EXPECT_TRUE(paid.Rewards.empty());
    EXPECT_THAT(paid.RewardIconNames, ElementsAre("a", "", "b"));

    // The empty item uses up no sprite: Hard is the second reward and gets "b", not "c". A zero
    // count is kept here, while a row without sprites ends up with no rewards at all.
    EXPECT_EQ(ToJson(Parsed(DayConfig{.RewardText = "Soft-0;;Hard-2", .SpritesText = "a;b;c"}).Rewards),
              R"([{"Type":1,"Count":0,"Image":"a"},{"Type":2,"Count":2,"Image":"b"}])");
    EXPECT_TRUE(Parsed(DayConfig{.RewardText = "Soft-1"}).Rewards.empty());
    // Only the first item has both a readable level and a name; the words after the name are
    // dropped, and the other three items are left out.
    EXPECT_EQ(ToJson(Parsed(Merge2BoxConfig{.BoxObjects = "3-Cup-Red;x-Jug;4;-1-Pot"}).BoxMerge2Configs),
              R"([{"level":3,"spriteName":"Cup"}])");
    EXPECT_EQ(ToJson(Parsed(InventoryItemConfig{.BoostValue = "x;InventoryItemSoftBoost-5"}).Boosts),
              R"([{"Type":41,"Value":5}])");
}

// Serves tables from memory. An unknown name makes the map throw, so a test that reads a table
// without text here fails at once. The keys are views and must point at text that outlives the
// map, as literals do.
struct Shipped final : ILoadBalanceHandler {
    std::string ReadJson(std::string_view name) const override { return Files.at(name); }

    std::map<std::string_view, std::string> Files = {
        {TableListName, R"([{"Name":"Unset","RemoteBalance":true,"BalanceEndpoint":"unset"},
            {"Name":"Main","TableAsset":"BalanceConfig","RemoteBalance":true,"BalanceEndpoint":"main"},
            {"Name":"Old","TableAsset":"Event1Balance"},
            {"Name":"New","TableAsset":"Event1Balance"},
            {"Name":"Texts","TableAsset":"LocalizationTable","Type":0}])"},
        {"Main", R"({"MaxOfflineTime":60,"Items":[{"Price":5},{"Price":9}],"Tasks":[{"ID":1}]})"},
        {"Old", R"({"Id":1})"},
        {"New", R"({"Id":2})"},
        {"Texts", "{}"},
    };
};

// Keeps the reply open until the test completes it, and records the endpoints asked for. Every
// call hands out the task of the same reply.
struct Storage final : IJsonDownloader {
    Task<std::optional<std::string>> DownloadJson(std::string endPointUrl) override {
        Requests.push_back(endPointUrl);
        return Reply.GetTask();
    }

    TaskSource<std::optional<std::string>> Reply;
    std::vector<std::string> Requests;
};

struct Tables {
    // Init must still be waiting before the reply and be finished right after it, with no frames
    // run in between. A fatal assertion here leaves only this method, so the calling test carries
    // on.
    void Start(std::optional<std::string> download) {
        const Task<> init = configs.Init(storage);
        EXPECT_FALSE(init.IsDone());
        storage.Reply.Complete(std::move(download));
        ASSERT_TRUE(init.IsDone());
        init.GetResult();
        configs.SetDefaultBalance();
    }

    AppStates states;
    // Declared before the capture that writes into it, so it is destroyed after it.
    std::string log;
    LogCapture capture{[this](LogLevel, std::string_view line) { log += line; }};
    Storage storage;
    GameBalanceConfigs configs{Shipped()};
};

TEST(GameBalanceConfigs, ADownloadReplacesOnlyWhatItNames) {
    Tables tables;
    tables.Start(R"({"Items":[{"Price":7}]})");
    const BalanceConfig& balance = tables.configs.DefaultBalance();
    EXPECT_THAT(tables.storage.Requests, ElementsAre("main"));
    // A downloaded list replaces the shipped one as a whole: prices 5 and 9 give way to the single
    // 7. Fields the download does not name keep their values.
    EXPECT_THAT(balance.Items, ElementsAre(testing::Field(&ItemConfig::Price, 7)));
    EXPECT_EQ(balance.MaxOfflineTime, 60);
    EXPECT_EQ(balance.Tasks.size(), 1);
}

TEST(GameBalanceConfigs, ABadDownloadLeavesTheShippedTableAndTheStartGoesOn) {
    // The last download is valid JSON whose first field could be applied before "Items" turns out
    // bad. Expecting 60 rather than 1 shows that nothing of it may stick.
    const std::optional<std::string> downloads[] = {std::nullopt, "", "<html>", R"({"MaxOfflineTime":1,"Items":5})"};
    for (const std::optional<std::string>& download : downloads) {
        Tables tables;
        tables.Start(download);
        EXPECT_EQ(tables.configs.DefaultBalance().MaxOfflineTime, 60);
        EXPECT_EQ(tables.configs.DefaultBalance().Items.size(), 2);
        EXPECT_NE(tables.configs.Get<Event1Balance>(), nullptr);
        // A missing or empty download passes silently; only text that cannot be used is logged.
        EXPECT_EQ(tables.log.empty(), download.value_or("").empty());
    }
}

TEST(GameBalanceConfigs, FindsTablesByExactTypeOrByPredicate) {
    Tables tables;
    const GameBalanceConfigs& configs = tables.configs;
    EXPECT_EQ(configs.Get<BalanceConfig>(), nullptr);
    EXPECT_THAT(tables.log, HasSubstr("Balance with type BalanceConfig not found"));

    tables.Start(std::nullopt);
    // "Old" and "New" have the same type, and the later one in the list wins.
    EXPECT_EQ(configs.Get<Event1Balance>(), configs.GetBalanceByName("New"));
    EXPECT_EQ(configs.Get<GameEventBalanceBase>([](auto& event) { return event.Id == 2; }),
              configs.GetBalanceByName("New"));
    // A base type matches nothing by itself, because the plain lookup wants the exact type; only
    // the form with a predicate reaches derived tables.
    EXPECT_EQ(configs.Get<GameEventBalanceBase>(), nullptr);
    EXPECT_EQ(configs.Get<LocalizationTable>(), nullptr);
    EXPECT_EQ(configs.GetBalanceByType(TableType::Localization), &configs.GetLocalizationTable());
}

TEST(GameBalanceConfigs, TheShippedTablesLoadFromTheAssets) {
    Assets assets;
    for (const std::string& root : Assets::DefaultRoots())
        assets.AddRoot(root);
    GameBalanceConfigs configs{ResourcesBalanceLoader(assets)};
    configs.SetDefaultBalance();
    EXPECT_FALSE(configs.DefaultBalance().Items.empty());
    EXPECT_NE(configs.GetLocalizationTable().Find("exp306"), nullptr) << "the largest amounts need a suffix too";
    EXPECT_EQ(
        RemoteBalanceConfig::GetBalance<BalanceConfig>(ResourcesBalanceLoader(assets), "BalanceConfig").Items.size(),
        configs.DefaultBalance().Items.size());
}

} // namespace
} // namespace tillside
