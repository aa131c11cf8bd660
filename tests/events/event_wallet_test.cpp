// An event's wallet: its own currencies from its own table, its own record, and no prestige.
#include "core/state/game_param_factory.h"
#include "economy/economy_rules.h"
#include "engine/base/error.h"
#include "events/level/event1_currency_system.h"

namespace tillside {
namespace {

using enum GameParamType;

// Runs Event1CurrencySystem on a small table written in SetUp and checks what it takes from that
// table, what it takes from its saved record and what it writes back. A call of Run sets the
// system up from the table and from the record then in store, so a test stores its record before
// the run that should read it. Wallet gives the system through its ICurrencySystem port.
class EventWallet : public EconomyRules {
protected:
    void SetUp() override {
        EconomyRules::SetUp();
        // Soft and Hard start above 0, to tell a value from the table from an absent one. There is
        // no row for Prestige, on which the last test relies.
        table.Currencies = {{.ParamType = Soft, .Value = 40, .Reset = true},
                            {.ParamType = Hard, .Value = 5, .Reset = true},
                            {.ParamType = Tokens, .Value = 0, .Reset = true},
                            {.ParamType = Tickets, .Value = 0, .Reset = true},
                            {.ParamType = MiniGameTickets, .Value = 0, .Reset = true},
                            {.ParamType = Income, .Value = 0, .Reset = true}};
    }
    ICurrencySystem& Wallet() { return Get<ICurrencySystem>(); }
};

TEST_F(EventWallet, StartsFromItsTableAndRestoresAllButHardFromItsRecord) {
    Run<Event1CurrencySystem>();
    EXPECT_EQ(Wallet().GetCurrencyValue(Soft), 40);
    EXPECT_EQ(Wallet().GetCurrency(Soft)->GetOwner(), GameParamOwnerType::EventCurrencySystem);
    // The factory keeps parameters by owner and type, so Soft exists twice, once for each owner.
    EXPECT_NE(Wallet().GetCurrency(Soft),
              game.Get<GameParamFactory>().GetParam(GameParamOwnerType::CurrencySystem, Soft))
        << "not the main game's";

    Store("EVENT1_CURRENCY", R"({"Soft": 700, "Hard": 99, "Tokens": 3, "Tickets": 2, "TavokiGold": 0,
                                 "MiniGameTickets": 1, "Income": 12})");
    // The record has to survive this run, since the next one reads 700 from it.
    Run<Event1CurrencySystem>(/*clearData=*/true);
    EXPECT_EQ(Wallet().GetCurrencyValue(Soft), 40) << "a first visit restores nothing";

    Run<Event1CurrencySystem>();
    EXPECT_EQ(Wallet().GetCurrencyValue(Soft), 700);
    EXPECT_EQ(Wallet().GetCurrencyValue(Tokens), 3);
    EXPECT_EQ(Wallet().GetCurrencyValue(MiniGameTickets), 1);
    EXPECT_EQ(Wallet().GetCurrencyValue(Income), 12);
    EXPECT_EQ(Wallet().GetCurrencyValue(Hard), 5) << "hard is written, never read back";
}

TEST_F(EventWallet, WritesEveryCurrencyUnderItsOwnKey) {
    Run<Event1CurrencySystem>();
    Wallet().AddCurrency(Soft, 60, GetRewardPlace::None);
    Save();
    const std::string record = game.Get<Preferences>().GetString("EVENT1_CURRENCY");
    // The text is compared whole, so the order of the keys counts too. Soft is the table's 40 plus
    // 60.
    EXPECT_EQ(record, R"({"Soft":100,"Hard":5,"Tokens":0,"Tickets":0,"TavokiGold":0,"MiniGameTickets":0,"Income":0})");
}

TEST_F(EventWallet, HasNoPrestigeCurrency) {
    Run<Event1CurrencySystem>();
    EXPECT_EQ(Wallet().GetCurrencyValue(Prestige), 0);
    // Any balance covers a price of 0, so the refusal comes from the missing currency and not from
    // its amount.
    EXPECT_FALSE(Wallet().IsEnoughCurrency(Prestige, 0));
    EXPECT_THROW(Wallet().AddPrestigeCurrencyValue(1, GetRewardPlace::None), Error);
}

} // namespace
} // namespace tillside
