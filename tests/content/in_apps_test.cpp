/*
 * Starts the whole game offline and compares the rows of its in-app table with whatever sells
 * them: store cards, pack windows, the banner, card offers, the piggy bank and offer chains. Most
 * checks begin at a seller in the UI tree or in another table, take the id it holds, look up the
 * row with Row() and test that the row's type, price, timer and rewards suit that seller.
 * HowGranted decides much of this, since it tells whether the seller or the purchase flow hands
 * out the goods. EveryRowIsWhole looks at the rows by themselves.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "economy/boxes/box_types.h"
#include "engine/base/strings.h"
#include "screens/ports/currency_offer.h"
#include "store/goods/bonus_cards.h"
#include "store/goods/box_cards.h"
#include "store/goods/currency_cards.h"
#include "store/goods/free_hard_card.h"
#include "store/goods/hard_price_cards.h"
#include "store/goods/pack_cards.h"
#include "store/offers/pack_windows.h"
#include "store/piggy_bank/piggy_bank_windows.h"
#include "store/purchases/in_app_reward_system.h"
#include "store/purchases/starter_pack_sale_system.h"
#include "store/window/main_store_group.h"
#include "support/play.h"
#include "ui/tabs/window_navigation_button.h"
#include "ui/views/level_ui.h"

#include <gmock/gmock.h>

#include <set>

namespace tillside {
namespace {

using enum GameParamType;

// The cast also succeeds for classes derived from Kind, so a card can answer to several kinds.
// Fits relies on this when it tests for PaidStoreItemUI first and for the exact kind afterwards.
template <class Kind>
bool Is(const BaseStoreItemUI& card) {
    return dynamic_cast<const Kind*>(&card) != nullptr;
}

// The constructor brings up a running game for each test, so the cards and windows are searched in
// the real tree of the UI and not in a scene file.
class InAppsContent : public Play {
protected:
    InAppsContent() { game.Start(Offline()); }

    const BalanceConfig& Balance() { return game.Get<GameBalanceConfigs>().DefaultBalance(); }
    // Null if no row has the id, which the callers check before they use the row.
    const InAppsConfig* Row(int id) { return FindBy(Balance().InApps, &InAppsConfig::Id, id); }

    // A card that promises a percentage or a duration must name a boost that has them.
    const BoostConfig* BoostOf(const InAppsConfig& row) {
        // The Amount of a Boost reward is the id of the boost, not a quantity: an amount of 10
        // leads to boost 10. Null means either that the row gives no boost or that the id leads
        // nowhere.
        const Reward* reward = FindBy(row.Rewards, &Reward::Type, GameParamType::Boost);
        return reward ? FindBy(Balance().Boosts, &BoostConfig::Id, static_cast<int>(reward->Amount)) : nullptr;
    }

    // A row that doesn't fit its seller is granted twice, or never.
    bool Fits(const BaseStoreItemUI& card, const InAppsConfig& row) {
        // Conditions shared by the kinds below are worked out first. Then the first kind that
        // matches decides alone, so a kind derived from another one has to be tested before it.
        const bool bySeller = HowGranted(row.Type) == GrantedAs::BySeller;
        const bool isTimed = row.Update && row.Reset && row.Timer > 0;
        const BoostConfig* boost = BoostOf(row);
        // Both directions count: a paid card needs a row priced in TavokiGold, and a row priced so
        // needs a paid card. A boost, if there is one, must have the very factor that the row
        // shows as its Amount.
        if (Is<PaidStoreItemUI>(card) != (row.PriceType == TavokiGold) || (boost && boost->K != row.Amount))
            return false;

        if (Is<InAppStoreItemUI>(card))
            return row.Type == Hard || row.Type == Tokens || row.Type == Tickets;
        if (Is<BoostStoreItemUi>(card))
            return row.Type == Income && boost;
        // The reward list must be exactly this one entry. An Amount of 2 on the card needs a
        // reward of 2 * 3600 = 7200.
        if (Is<OfflineStoreItemUi>(card))
            return row.Type == MaxOfflineTime && row.Rewards == std::vector<Reward>{{row.Type, 0, row.Amount * 3600}};
        // It lists the goods in a text, and sells them through the pack's window.
        if (Is<CustomStoreItemWithTimerUi>(card))
            return bySeller && !row.Rewards.empty() && row.Update && row.Timer > 0 && row.Count >= 1;
        // A pack with more rewards than the card has views for them couldn't show them all, so the
        // list may be shorter but not longer.
        if (Is<PackStoreItemUi>(card))
            return bySeller && !row.Rewards.empty() && row.Rewards.size() <= CountRewardViews(card);
        if (Is<TimeSkipStoreItemUI>(card))
            return bySeller && row.Amount > 0;
        // The row states the gems twice, in Amount and in its reward list, and the two must agree.
        if (Is<FreeHardStoreItemWithTimerUI>(card))
            return row.Type == Hard && row.Price == 0 && isTimed &&
                   row.Rewards == std::vector<Reward>{{Hard, 0, row.Amount}};
        // The boost has to last exactly as long as the row's timer runs.
        if (Is<ActiveBoostStoreItemUI>(card))
            return isTimed && boost && boost->Duration == row.Timer;
        if (Is<FreeBoxStoreItemWithTimerUI>(card))
            return row.Type == Box1 && isTimed;
        if (Is<BoxStoreItemUI>(card))
            return IsStoreBox(row.Type) && row.Price > 0;
        // A card of a kind not named here returns false, so a new kind of card fails the test
        // until it gets a rule of its own.
        return Is<TicketStoreItemUI>(card) && row.Type == Tickets;
    }

    // Counts the views that the card's node has in the scene, whether or not they are in use.
    static size_t CountRewardViews(const BaseStoreItemUI& card) {
        return card.GetNode().FindAllBelow<RewardView>().size();
    }
};

TEST_F(InAppsContent, EveryRowIsWhole) {
    std::set<int> ids;
    for (const InAppsConfig& row : Balance().InApps) {
        SCOPED_TRACE(row.Id);
        EXPECT_TRUE(ids.insert(row.Id).second) << "its id is taken";
        // Compares the parsed rewards with their source text: "a;b;c" needs three of them, so an
        // entry lost in parsing is noticed. An empty text counts as 0 without being split.
        EXPECT_EQ(row.Rewards.size(), row.PackRewards.empty() ? 0 : Split(row.PackRewards, ';').size());
        // A text that comes back unchanged is taken for a token without a translation.
        EXPECT_NE(PrettyPrint::ToLocalized(row.ItemName), row.ItemName);
        if (row.Count > 0)
            EXPECT_TRUE((row.Save || row.Update) && row.RegionId == 1) << "it could be bought again";
        if (row.PriceType == TavokiGold) {
            EXPECT_NE(PrettyPrint::ToLocalized(row.Description), row.Description);
            EXPECT_TRUE(game.Get<GameResources>().IsSpriteExist(row.ImageUrl));
            EXPECT_TRUE(row.Price > 0 && !row.AnalyticToken.empty());
        }
    }
}

TEST_F(InAppsContent, EveryCardSellsARowOfItsKind) {
    // Found through the UI's tree, so a card added to a scene is covered without being listed
    // here.
    const auto cards = game.Get<LevelUI>().GetNode().FindAllBelow<BaseStoreItemUI>();
    ASSERT_FALSE(cards.empty());
    for (const BaseStoreItemUI* card : cards) {
        const InAppsConfig* row = Row(card->GetId());
        EXPECT_TRUE(row && Fits(*card, *row)) << card->GetNode().GetPath();
    }
}

// A pack window grants the reward list itself, and refuses a pack without art or without purchases.
TEST_F(InAppsContent, EveryPackWindowSellsARowOfItsKindWithItsArt) {
    // The seller grants these packs from the row's own list, so an empty list would sell nothing.
    const auto sellsWhole = [&](const InAppsConfig& row) {
        return HowGranted(row.Type) == GrantedAs::BySeller && !row.Rewards.empty() && row.Count >= 1;
    };
    // Collects the rows that have offer art, so that the next loop can check the other direction:
    // from the rows to their art.
    std::set<int> drawn;
    for (const RemoteSpriteConfig& art : Balance().RemoteSprites) {
        SCOPED_TRACE(art.AdditionalParam);
        const InAppsConfig* row = Row(art.AdditionalParam);
        ASSERT_TRUE(row);
        EXPECT_TRUE(game.Get<GameResources>().IsSpriteExist(art.SpriteEndPoint));
        // The sprite table also serves other types of art. Those need a row and a sprite, but not
        // a whole pack.
        if (art.Type == SpriteType::InAppOffer) {
            EXPECT_TRUE(sellsWhole(*row));
            drawn.insert(row->Id);
        }
    }
    for (const InAppsConfig& row : Balance().InApps) {
        // Here InAppOffer is the row's GameParamType, not the SpriteType of the same name above. A
        // row without Update or a timer needs no art.
        if (row.Type == InAppOffer && row.Update && row.Timer > 0)
            EXPECT_TRUE(drawn.contains(row.Id) && sellsWhole(row)) << row.Id;
    }
    const auto starters = game.Get<LevelUI>().GetNode().FindAllBelow<StarterPackWindow>();
    ASSERT_FALSE(starters.empty());
    for (const StarterPackWindow* window : starters) {
        const InAppsConfig* row = Row(window->GetId());
        ASSERT_TRUE(row) << window->GetId();
        EXPECT_TRUE(row->Type == StarterPack && row->Update && row->Timer > 0 && sellsWhole(*row));
        EXPECT_LE(row->Rewards.size(), window->GetNode().FindAllBelow<RewardView>().size());
    }
}

TEST_F(InAppsContent, TheRowsAndTabsThatTheCodeNamesAreThere) {
    // The search takes the first store box in table order, so a box row put before the free one
    // would be found in its place.
    const auto firstBox = std::ranges::find_if(Balance().InApps, IsStoreBox, &InAppsConfig::Type);
    ASSERT_NE(firstBox, Balance().InApps.end());
    EXPECT_TRUE(firstBox->Id == 1 && firstBox->Type == Box1 && firstBox->Update);

    // The sale is the full pack at a lower price for a limited time: type and rewards must be
    // equal, so a change to one row has to be made in both.
    const InAppsConfig* sale = Row(SaleStarterId);
    const InAppsConfig* full = Row(DefaultStarterId);
    ASSERT_TRUE(sale && full);
    EXPECT_TRUE(sale->Price < full->Price && sale->Timer > 0 && sale->Count == 1 && full->Count == 1);
    EXPECT_TRUE(sale->Type == full->Type && sale->Rewards == full->Rewards);

    const InAppsConfig* banner = game.Find<ICurrencyOfferView>("CurrencyOfferView").GetOffer();
    EXPECT_TRUE(banner && banner->PriceType == Hard) << "a row without a reward disables the banner";

    for (const CharacterCardsOfferConfig& offer : Balance().CharacterCardsOffers) {
        const InAppsConfig* row = Row(offer.InAppId);
        EXPECT_TRUE(row && HowGranted(row->Type) == GrantedAs::BySeller && row->Rewards.empty())
            << "the card offers grant their copies themselves: " << offer.OfferId;
    }

    const InApp* piggyBank = game.Find<PiggyBankWindow>("PiggyBankWindow").GetInApp();
    ASSERT_TRUE(piggyBank);
    const InAppsConfig& bank = piggyBank->GetConfig();
    EXPECT_TRUE(HowGranted(bank.Type) == GrantedAs::BySeller && bank.Rewards.empty() && !bank.Update)
        << "only the piggy bank's window pays its gems, and it sells them whenever the bank is full";

    // Tabs and buttons are gathered in tree order and compared as lists, so the same types in a
    // different order fail, as does a tab without a button.
    const Node& store = game.Find("StoreWindow");
    std::vector<GameParamType> tabs, buttons;
    for (const auto* tab : store.FindAllBelow<MainStoreGroup>())
        tabs.push_back(tab->GetGroupType());
    for (const auto* button : store.FindAllBelow<WindowNavigationButton>())
        buttons.push_back(button->GetType());
    EXPECT_EQ(tabs, buttons);
    EXPECT_THAT(tabs, testing::IsSupersetOf({CharactersStoreGroup, HardStoreGroup}));
    // The group of chests is looked for under BoxesTab, apart from the store window's own groups.
    const auto boxGroups = game.Find("BoxesTab").FindAllBelow<BaseStoreWindowGroup>();
    EXPECT_TRUE(FindBy(boxGroups, &BaseStoreWindowGroup::GetType, ChestsStoreGroup));
}

// A paid step sells a pack that the purchase flow grants whole; a free step gives what its row lists. Each reward has
// its picture, and the steps are numbered from 1 in order.
TEST_F(InAppsContent, EveryChainStepHasGoodsAndPictures) {
    const auto& resources = game.Get<GameResources>();
    ASSERT_FALSE(Balance().ChainOffers.empty());
    for (const ChainOfferConfig& chain : Balance().ChainOffers) {
        SCOPED_TRACE(chain.ID);
        EXPECT_TRUE(DateTime::ParseIso8601(chain.StartDate) && DateTime::ParseIso8601(chain.EndDate));
        EXPECT_NE(PrettyPrint::ToLocalized(chain.Title), chain.Title);
        EXPECT_TRUE(resources.IsSpriteExist(chain.IconName) && resources.IsSpriteExist(chain.BannerName));
        // Starts at 1 for each chain and rises with each of its steps, whose ids must follow it in
        // table order.
        int next = 1;
        for (const ChainOfferRewardsConfig& step : Balance().ChainOfferRewards) {
            if (step.ID != chain.ID)
                continue;
            SCOPED_TRACE(step.OfferID);
            EXPECT_EQ(step.OfferID, next++);
            // Points at the list that the player gets: the step's own, or the row's for a paid
            // step. The checks after it are then the same for both.
            const std::vector<Reward>* rewards = &step.Rewards;
            if (step.RewardType == ChainOfferType::InAppReward) {
                const InAppsConfig* row = Row(step.ParamInt);
                // GrantedAs::RewardList, unlike the packs of the windows above: here the purchase
                // flow grants the goods, and not the seller.
                ASSERT_TRUE(row && row->Type == ChainOfferPack && HowGranted(row->Type) == GrantedAs::RewardList);
                rewards = &row->Rewards;
            }
            EXPECT_FALSE(rewards->empty());
            // Icons belong to rewards by place, so the two lists must be equally long.
            EXPECT_EQ(step.RewardIconNames.size(), rewards->size());
            for (const std::string& icon : step.RewardIconNames)
                EXPECT_TRUE(resources.IsSpriteExist(icon)) << icon;
        }
        // After n steps next is n + 1. A chain of one step ends at 2 and fails, so at least two
        // are needed.
        EXPECT_GT(next, 2);
    }
}

} // namespace
} // namespace tillside
