/*
 * Turns the state of a running game into the next thing a player would do, together with the nodes
 * to tap for it. ChooseErrand asks a chain of choosers in a fixed order, and the first that
 * returns an errand wins; coins are spent only when all of them pass, and a tip is collected only
 * when there is nothing to buy. For coins, one list of offers sorted by price both sets how much a
 * level may cost and yields the purchase. Nothing is kept between calls, so each call looks the
 * route's nodes up anew.
 */
#include "support/errands.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/game_flags.h"
#include "core/state/item_data.h"
#include "economy/boxes/box_types.h"
#include "economy/boxes/store_box_storage_system.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/cards/character_slot_data.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/inventory/inventory_item.h"
#include "economy/inventory/inventory_system.h"
#include "economy/ports/character_slots.h"
#include "economy/ports/level_rooms.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "economy/upgrades/secondary_upgrades_system.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/game_task_system.h"
#include "screens/inventory/inventory_item_ui.h"
#include "screens/locations/locations.h"
#include "store/purchases/in_app.h"
#include "store/purchases/in_app_system.h"
#include "store/window/store_badges_system.h"
#include "support/game_driver.h"
#include "ui/buttons/base_button.h"
#include "world/items/item_bubble_view.h"
#include "world/items/item_caps.h"
#include "world/items/item_station_view.h"
#include "world/items/item_view.h"
#include "world/items/item_views.h"
#include "world/items/items_card_system.h"
#include "world/map/input/button_collider.h"
#include "world/tips/cash_tip_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace tillside {
namespace {

using Choice = std::optional<Errand>;

// While saving up for something, the player still buys levels that cost up to this share of it.
constexpr double SmallChange = 0.25;
// The share that holds instead once only the move is left to save for: if moving on costs 1000,
// levels up to 50 are still bought.
constexpr double SmallChangeBeforeMoving = 0.05;

// A path without a node stays in the list as null, so the last entry is still the tap that does
// the deed. The paths are read only during the call, which lets callers pass temporary strings.
std::vector<Node*> Route(std::initializer_list<std::string_view> paths) {
    std::vector<Node*> nodes;
    for (const std::string_view path : paths)
        nodes.push_back(Player::TryFind(path));
    return nodes;
}

bool Has(const GameDriver& game, GameFlag flag) {
    return game.Get<GameFlags>().Has(flag);
}

double Balance(const GameDriver& game, GameParamType currency) {
    return game.Get<ICurrencySystem>().GetCurrencyValue(currency);
}

// Only the front of the list counts as current. Null means that there is no task, and callers have
// to check for it.
const GameTask* CurrentTask(const GameDriver& game) {
    const auto& tasks = game.Get<GameTaskSystem>().GetTasks();
    return tasks.empty() ? nullptr : tasks.front();
}

Choice Unpack(const GameDriver& game) {
    for (const ItemView* room : game.Get<IItemViews>().GetItemViews()) {
        for (const ItemStationView* station : room->GetStations()) {
            if (station->GetNode().IsActive() && !station->IsActivated())
                return Errand{
                    Deed::Unpack, "crate", room->GetNode().GetName(), {&station->GetUnpackCollider()->GetNode()}};
        }
    }
    return {};
}

Choice CollectTip(const GameDriver& game) {
    const auto& tips = game.Get<CashTipsFactory>().GetLiveViews();
    if (tips.empty())
        return {};
    const CashTipView& tip = *tips.front();
    // The amount is a bare number because SimplePlayer::Note reads it back. Three digits are kept:
    // 1234.5 becomes 1.23e+03 and is later counted as 1230.
    return Errand{Deed::Tip, "tip", fmt::format("{:.3g}", tip.GetData().TipCount), {tip.GetNode().FindNode("Button")}};
}

// A completed task is still left alone when its region doesn't need tasks.
Choice ClaimTask(const GameDriver& game) {
    const GameTask* task = CurrentTask(game);
    if (!task || !task->IsCompleted() || !Locations::NeedsTasks(task->GetRegion()))
        return {};
    return Errand{Deed::Task, "task", std::to_string(task->GetId()), Route({"TaskListWindow/Task1"})};
}

Choice Leave(const GameDriver& game) {
    const auto& locations = game.Get<Locations>();
    if (locations.CanMoveOn() && Has(game, GameFlag::ChangeLocationButtonUnlocked))
        return Errand{Deed::MoveOn, "map", "", Route({"MainWindow/Map", "ConfirmChangeLocationWindow/Go"})};
    // Without a next location the way on is a reset, once no tasks are in the way. While there is
    // a next one that can't be entered yet, neither exit is chosen and the player goes on earning.
    if (!locations.GetNext() && !locations.AreTasksInTheWay())
        return Errand{Deed::Reset, "reset", "", Route({"MainWindow/Reset", "GameResetWindow/Reset"})};
    return {};
}

int CountBoxes(const GameDriver& game, GameParamType kind) {
    const auto isFree = [](const InApp* offer) {
        return offer->GetConfig().Type == GameParamType::Box1 && !offer->IsRunning();
    };
    // Offers are looked at for Box1 alone, and however many of them are free they add one box: two
    // stored boxes and two offers that aren't running give 3.
    const bool hasFreeOne =
        kind == GameParamType::Box1 && std::ranges::any_of(game.Get<IInAppSystem>().GetInApps(), isFree);
    return game.Get<IStoreBoxStorageSystem>().GetAmountBoxByType(kind) + (hasFreeOne ? 1 : 0);
}

Choice TakeWhatIsFree(const GameDriver& game) {
    if (!Has(game, GameFlag::StoreOpened))
        return {};
    // Boxes come before gems, and the first kind with a count above zero wins. Its name is both
    // the subject and a part of the path to its Buy button.
    for (const GameParamType kind : StoreBoxTypes) {
        if (const int count = CountBoxes(game, kind); count > 0) {
            const std::string box(EnumName(kind));
            return Errand{Deed::Box, box, fmt::format("of {}", count),
                          Route({"MainWindow/Store", "StoreWindow/Navigation/Boxes", "StoreWindow/" + box + "/Buy",
                                 "BoxInfoWindow/Buy"})};
        }
    }
    if (game.Get<StoreBadgesSystem>().GetStoreHardCount() == 0)
        return {};
    return Errand{Deed::FreeGems, "free gems", "",
                  Route({"MainWindow/Store", "StoreWindow/Navigation/Gems", "StoreWindow/FreeGems/Buy"})};
}

// Compares addresses, so it finds the tile of this very piece among others like it. Only active
// tiles are searched, so the result is null until the window shows the piece's category.
Node* FindTileOf(const InventoryItem& piece) {
    for (const auto* tile : Player::Find("InventoryWindow").FindAllBelow<InventoryItemUI>(Search::ActiveOnly)) {
        if (tile->GetAssignedItem() == &piece)
            return &tile->GetButton().GetNode();
    }
    return nullptr;
}

Choice Equip(const GameDriver& game) {
    if (!Has(game, GameFlag::InventoryButtonUnlocked))
        return {};
    const auto& inventory = game.Get<IInventorySystem>();
    for (const InventorySlotData& slot : inventory.GetAllSlots()) {
        const std::vector<InventoryItem*> pieces = inventory.GetAllItemsByType(slot.SlotType);
        // The pair puts quality first and lets the equipped piece win among equals. Without the
        // second part, two pieces of the same quality could be swapped for each other again and
        // again.
        const auto best = std::ranges::max_element(pieces, {}, [](const InventoryItem* piece) {
            return std::pair(piece->Config.Quality, piece->Data.IsEquipped);
        });
        if (best == pieces.end() || (*best)->Data.IsEquipped)
            continue;
        std::vector<Node*> route =
            Route({"MainWindow/Outfit", fmt::format("InventoryWindow/Categories/{}", EnumName(slot.SlotType))});
        // A tile is known by its piece and not by a path, so it is added by hand between the
        // category and the Equip button.
        route.insert(route.end(), {FindTileOf(**best), Player::TryFind("ItemInfoWindow/Equip")});
        return Errand{Deed::Equip, (*best)->Config.SpriteName, "", route};
    }
    return {};
}

Choice SeatWorker(const GameDriver& game) {
    const auto& slots = game.Get<IWorkerSlotsSystem>();
    const auto isIdle = [&](const CharacterCard* card) {
        return card->GetConfig().Type == CharacterCardType::WorkerGirl && !slots.IsWorkerInAnySlot(card->GetId());
    };
    // It is enough that some worker is idle: the route has no step that picks a certain card.
    if (!Has(game, GameFlag::WorkerSlotsUnlocked) ||
        std::ranges::none_of(game.Get<ICharacterCardFactory>().GetByCardLevel(1), isIdle))
        return {};
    for (const CharacterSlotData* slot : slots.GetAllSlotsData()) {
        if (slot->GetState() != CharacterSlotState::Empty)
            continue;
        const std::string name = fmt::format("Slot{}", slot->GetSlotId());
        return Errand{Deed::Seat, name, "",
                      Route({"MainWindow/Orders", "TargetingProductWindow/WorkersTab",
                             "TargetingProductWindow/" + name + "/Choose", "SelectSlotCharacterWindow/Select"})};
    }
    return {};
}

Choice ImproveRecipe(const GameDriver& game) {
    if (game.Get<Locations>().GetCurrentId() < game.Get<GameBalanceConfigs>().DefaultBalance().ItemsCardsUnlockRegion)
        return {};
    // Until the flag is set, the errand goes no further than opening the window, and no recipe is
    // improved.
    if (!Has(game, GameFlag::ItemCardsTutorialFinished))
        return Errand{Deed::Look, "recipes", "", Route({"MainWindow/Recipes"})};
    const auto& recipes = game.Get<ItemsCardSystem>();
    for (const ItemData* room : game.Get<IItemsFactory>().GetItemsData()) {
        const ItemCard* card = recipes.GetById(room->GetId());
        // A room may have no card, so the pointer is tested before the card is used. Cards of
        // rooms that aren't built yet are passed over even if there are resources for them.
        if (card && room->IsBuilt() && recipes.IsEnoughUpgradeResources(*card)) {
            return Errand{
                Deed::Recipe, "recipes", fmt::format("{} to {}", room->GetId(), card->GetLevel() + 1),
                Route({"MainWindow/Recipes", fmt::format("ItemsCardsUpgradeWindow/Card{}/Upgrade", room->GetId())})};
        }
    }
    return {};
}

// The cheapest one. Time away is nothing to a player who stays.
Choice BuyPerk(const GameDriver& game) {
    if (!Has(game, GameFlag::SecondaryUpgradesUnlocked))
        return {};
    const auto& perks = game.Get<SecondaryUpgradesSystem>();
    const SecondaryUpgradeConfig* cheapest = nullptr;
    for (const SecondaryUpgradeConfig& perk : game.Get<GameBalanceConfigs>().DefaultBalance().SecondaryUpgrades) {
        const bool isWanted =
            perk.UpgradeType != GameParamType::MaxOfflineTime && perks.GetLevel(perk.UpgradeType) < perk.MaxLevel;
        // Testing for null first lets the first wanted perk in without a comparison. After that
        // only a lower price replaces it, so the earlier of two equal prices stays.
        if (isWanted && (!cheapest || perks.GetPrice(perk) < perks.GetPrice(*cheapest)))
            cheapest = &perk;
    }
    // If the cheapest wanted perk is too dear, so are the others, and none of them has to be
    // tried.
    if (!cheapest || perks.GetPrice(*cheapest) > Balance(game, GameParamType::Hard))
        return {};
    const std::string name(EnumName(cheapest->UpgradeType));
    return Errand{
        Deed::Perk, name, fmt::format("to {}", perks.GetLevel(cheapest->UpgradeType) + 1),
        Route({"MainWindow/Perks", "SecondaryUpgradesWindow/" + name + "/Open", "SecondaryUpgradesInfoWindow/Buy"})};
}

// Something that coins buy: a room's next step, or an upgrade.
struct Offer {
    Deed Kind{};
    // A room's id, or an upgrade's when Kind is Upgrade. The two may coincide, so an id means
    // something only together with Kind.
    int Id = 0;
    double Price = 0;
};

// A room gives at most one offer: to be built, or else its next level, and none once it has
// reached its cap.
std::vector<Offer> ListOffers(const GameDriver& game) {
    std::vector<Offer> offers;
    for (const ItemData* room : game.Get<IItemsFactory>().GetItemsData()) {
        if (!room->IsBuilt())
            offers.push_back({Deed::Build, room->GetId(), room->GetConfig().Price});
        else if (!game.Get<ICalculateItemsCapSystem>().ItemIsCapLevel(*room))
            offers.push_back({Deed::LevelUp, room->GetId(), game.Get<IMath>().UpgradePriceOf(*room)});
    }
    if (Has(game, GameFlag::ProfitUpgradesUnlocked)) {
        for (const ProfitUpgradesConfig* upgrade : game.Get<IProfitUpgradesSystem>().GetUpgrades())
            offers.push_back({Deed::Upgrade, upgrade->Id, upgrade->Price});
    }
    // PocketMoney and SpendCoins both rely on this order to find the cheapest by taking the first
    // match. Being stable, the sort leaves offers of equal price in the order they were added, so
    // the choice repeats.
    std::ranges::stable_sort(offers, {}, &Offer::Price);
    return offers;
}

bool IsAskedFor(const Offer& offer, const GameTask* task) {
    if (!task || task->GetParam1() != offer.Id)
        return false;
    // The type keeps a room and an upgrade with the same id apart: a ReachItem task for 3 matches
    // building or levelling room 3, but not upgrade 3.
    return task->GetType() == (offer.Kind == Deed::Upgrade ? GameEvents::BuyUpgrade : GameEvents::ReachItem);
}

// What a level may cost without putting off the next big thing for long.
double PocketMoney(const GameDriver& game, const std::vector<Offer>& offers) {
    const auto& locations = game.Get<Locations>();
    // All of this together means that only the price of the move is left to save for, so the
    // stricter share applies.
    if (locations.GetNext() && !locations.AreTasksInTheWay() && Has(game, GameFlag::ChangeLocationButtonUnlocked) &&
        CurrentTask(game) == nullptr)
        return locations.GetNext()->SoftToProceed * SmallChangeBeforeMoving;
    // In a sorted list the first offer that isn't a level is the cheapest build or upgrade. If it
    // costs 400, levels may cost up to 100. With only levels left there is nothing to save for,
    // and the limit is lifted.
    const auto goal = std::ranges::find_if(offers, [](const Offer& offer) { return offer.Kind != Deed::LevelUp; });
    return goal == offers.end() ? std::numeric_limits<double>::max() : goal->Price * SmallChange;
}

// All upgrades share one subject, since one window sells them. A room's subject is its node's
// name, from which ErrandFor also makes the path of its bubble.
std::string SubjectOf(const GameDriver& game, const Offer& offer) {
    return offer.Kind == Deed::Upgrade ? "upgrades" : game.Get<IItemViews>().GetItemView(offer.Id)->GetNode().GetName();
}

Errand ErrandFor(const GameDriver& game, const Offer& offer) {
    const std::string subject = SubjectOf(game, offer);
    if (offer.Kind == Deed::Upgrade) {
        return {offer.Kind, subject, std::to_string(offer.Id),
                Route({"MainWindow/Upgrades", fmt::format("ProfitUpgradesWindow/Upgrade{}/Buy", offer.Id)})};
    }
    const int level = game.Get<IItemsFactory>().GetItemData(offer.Id)->GetLevel();
    return {offer.Kind, subject, fmt::format("to {}", level + 1),
            Route({subject + "Bubble",
                   offer.Kind == Deed::Build ? "ItemUnlockWindow/Unlock" : "ItemUpgradeWindow/Upgrade"})};
}

Choice SpendCoins(const GameDriver& game, const std::string& lastSubject) {
    std::vector<Offer> offers = ListOffers(game);
    const GameTask* task = CurrentTask(game);
    const double coins = Balance(game, GameParamType::Soft);
    // Has to be worked out before offers are erased. With 150 coins and a goal of 400 the limit is
    // 100; afterwards the goal would be gone from the list, and a level for 150 would pass.
    const double pocketMoney = PocketMoney(game, offers);
    // A level that the task asks for may cost more than the limit, but never more than the coins
    // at hand.
    std::erase_if(offers, [&](const Offer& offer) {
        return offer.Price > coins ||
               (offer.Kind == Deed::LevelUp && offer.Price > pocketMoney && !IsAskedFor(offer, task));
    });
    // Of equals, the cheapest.
    const auto best = std::ranges::max_element(offers, {}, [&](const Offer& offer) {
        // Compared from left to right: what the task asks for, then a build or upgrade before a
        // level, then the subject the player is at. So an upgrade elsewhere beats another level in
        // the same room.
        return std::tuple(IsAskedFor(offer, task), offer.Kind != Deed::LevelUp, SubjectOf(game, offer) == lastSubject);
    });
    return best == offers.end() ? Choice() : ErrandFor(game, *best);
}

} // namespace

std::optional<Errand> ChooseErrand(const GameDriver& game, const std::string& lastSubject) {
    // The order is the priority. Leave comes after whatever is free or paid in other currencies,
    // so that isn't left behind, but before SpendCoins, so no coins go into rooms once the player
    // can move on.
    for (const auto choose : {Unpack, ClaimTask, SeatWorker, TakeWhatIsFree, Equip, BuyPerk, ImproveRecipe, Leave}) {
        if (Choice errand = choose(game))
            return errand;
    }
    const Choice purchase = SpendCoins(game, lastSubject);
    return purchase ? purchase : CollectTip(game);
}

} // namespace tillside
