/*
 * Prepares, for a window given by name, the game state and the parameters that it needs to show
 * something. A caller first lets ArrangeWorldFor set the clock, then starts the game, and then
 * calls OpenDemo, which gets the parameters from DemoParamsFor and hands them to the window
 * system. DemoParamsFor is a chain of comparisons by name; some branches only build values, while
 * others change the inventory, the card store, the flags or the server's data on the way. A name
 * that it does not know gets empty parameters.
 */
#include "support/window_demos.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "core/state/item_data.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/inventory/inventory_system.h"
#include "economy/ports/reward_windows.h"
#include "engine/base/error.h"
#include "online/ports/system_windows.h"
#include "online/saves/store_copy.h"
#include "online/time/main_time_system.h"
#include "phone/collections/collections_system.h"
#include "phone/mailbox/mailbox_system.h"
#include "phone/ports/gallery_windows.h"
#include "phone/ports/mailbox_windows.h"
#include "phone/ports/phone_windows.h"
#include "phone/ports/photo_viewer.h"
#include "screens/ports/detail_windows.h"
#include "standin/handlers/mail.h"
#include "store/offers/temporary_offers_system.h"
#include "store/ports/store_windows.h"
#include "store/purchases/card_store_system.h"
#include "store/purchases/in_app.h"
#include "store/purchases/in_app_system.h"
#include "ui/windows/windows_system.h"
#include "world/items/item_view.h"
#include "world/items/item_views.h"
#include "world/ports/item_windows.h"

namespace tillside {
namespace {

constexpr int LargestBoxId = 3;
constexpr int WorkerCardId = 2;
constexpr int OfferPackId = 23;
constexpr int TemporaryOfferId = 24;

// Within the winter's chain of offers on the pier.
constexpr std::string_view ChainOfferDate = "2027-01-10T12:00:00Z";

} // namespace

// Only the chain of offers depends on the date; for other windows the clock stays as the caller
// set it.
void ArrangeWorldFor(std::string_view window, OutsideWorld& world) {
    if (window == "ChainOffersWindow")
        world.Clock.SetUtcNow(*DateTime::ParseIso8601(ChainOfferDate));
}

WindowParams DemoParamsFor(std::string_view window, GameDriver& game, OutsideWorld& world) {
    // Kept as a reference because the SecondaryUpgradesInfoWindow branch passes on a pointer into
    // it; with a local copy that pointer would dangle after the return.
    const BalanceConfig& balance = game.Get<GameBalanceConfigs>().DefaultBalance();

    if (window == "ItemUnlockWindow" || window == "ItemUpgradeWindow") {
        // Needs at least one room in the level, as the first view supplies both the item's data
        // and the node that the popup belongs to.
        ItemView& room = *game.Get<IItemViews>().GetItemViews().front();
        return WindowParams(ItemPopupParams{room.GetItemData(), &room.GetNode()});
    }
    if (window == "ItemInfoWindow" || window == "InvItemUpgradeWindow") {
        auto& inventory = game.Get<IInventorySystem>();
        // An item is added only to an empty inventory, so items that the game already has are
        // shown as they are.
        if (inventory.GetAllItems().empty())
            inventory.AddItems(balance.InventoryItems.front().Id, 1);
        return WindowParams(Handle<InventoryItem>(inventory.GetAllItems().front()));
    }
    if (window == "CardStoreWindow") {
        // A reference to the store's own data: the fallback card is written into the store itself,
        // and front() below reads whatever Restock has left there.
        std::vector<StoreCardData>& offers = game.Get<ICharacterCardSystem>().GetStoreData().Cards;
        if (offers.empty())
            offers = {{.CardId = WorkerCardId}};
        game.Get<CardStoreSystem>().Restock();
        return WindowParams(CardStoreParams{.CardId = offers.front().CardId});
    }
    if (window == "BoxInfoWindow")
        return WindowParams(Handle<InApp>(game.Get<IInAppSystem>().GetInAppById(LargestBoxId)));
    if (window == "StoreBoxInfoWindow")
        return WindowParams(GameParamType::Box3);
    if (window == "BoxOpeningWindow")
        return WindowParams(BoxOpeningParams{.Rewards = {{.Type = GameParamType::Tokens, .Amount = 10}}});
    if (window == "BoxCharacterPresentWindow")
        return WindowParams(Handle<CharacterCard>(game.Get<ICharacterCardFactory>().GetById(WorkerCardId)));
    if (window == "ContactInfoWindow")
        return WindowParams(ContactInfoParams{.Card = WorkerCardId});
    if (window == "SelectSlotCharacterWindow")
        return WindowParams(SelectSlotCharacterParams{.SlotId = 1, .Role = CharacterCardType::WorkerGirl});
    if (window == "SecondaryUpgradesInfoWindow")
        return WindowParams(&balance.SecondaryUpgrades.front());
    if (window == "NewRankWindow")
        return WindowParams(balance.RankConfigs.back());
    if (window == "BuyResourcesWindow")
        return WindowParams(BuyResourcesParams{"Tokens", "ItemCards", 120, 3, 45});
    // The window is shown with the largest box as its goods, and the callback ignores the answer,
    // so nothing is bought through it.
    if (window == "ConfirmPurchaseWindow") {
        InApp* box = game.Get<IInAppSystem>().GetInAppById(LargestBoxId);
        return WindowParams(ConfirmPurchaseParams{box->GetConfig(), Callback<bool>(box, [](bool) {})});
    }
    if (window == "CriticalErrorWindow")
        return WindowParams(CriticalErrorParams{"UNEXPECTED_ERROR_TITLE", "UNEXPECTED_ERROR_MSG", "400"});
    if (window == "SaveRestoredWindow") {
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the age of the copy has both an
        // hours and a minutes part. It is subtracted from the game's current time, which keeps the
        // age the same whatever date the clock shows.
        constexpr int64_t AnHourAndAFewMinutes = 3725;
        return WindowParams(StoreCopyRecord{.Moment = StoreCopyMoment::LevelChange,
                                            .LevelId = 2,
                                            .Date = MainTimeSystem::TimeNow().ToUnixSeconds() - AnHourAndAFewMinutes});
    }
    // A still photo: a video's first frame would also open the video libraries.
    if (window == "PhotoViewerWindow")
        return WindowParams(
            PhotoViewerParams{.Photo = PhotoConfig{.Type = SpriteType::ChatPhoto, .FullResSpriteName = "location-2"}});
    if (window == "OfferPackWindow" || window == "OverStuckOfferPackWindow") {
        game.Get<IInAppSystem>().GetInAppById(OfferPackId)->Play();
        return WindowParams(OfferPackParams{.InAppId = OfferPackId});
    }
    // Sets the flag and then falls through to the empty parameters at the end, since this window
    // takes no values.
    if (window == "StarterPackWindow")
        game.Get<GameFlags>().Set(GameFlag::StarterOfferEnabled, FlagScope::Global);
    if (window == "CollectionInfoWindow") {
        const auto& collections = game.Get<CollectionsSystem>();
        return WindowParams(
            Handle<ICollectionItemData>(collections.GetCollectionItemData(collections.GetConfigs().front().ID)));
    }
    if (window == "MailboxMassageWindow") {
        // The mail takes the whole way: it is put on the server for the player's account, the
        // mailbox asks for it, and the game runs for a second so that the reply can arrive. An
        // empty mailbox after that is an error, because front() below needs a mail.
        world.Server.SendMail(game.Get<ProjectSettings>().PortalAccount,
                              {.Title = "MAIL_WELCOME_TITLE", .Text = "MAIL_WELCOME_TEXT"});
        auto& mailbox = game.Get<MailboxSystem>();
        mailbox.UpdateMailsWithServer();
        game.RunFor(1);
        if (mailbox.GetMails().empty())
            throw Error("The mail did not come");
        return WindowParams(MailboxMessageParams{.MailId = mailbox.GetMails().front().ID});
    }
    if (window == "TemporaryOfferWindow") {
        // The offer must be running at the moment of the request, so it is placed around the
        // clock's present time. At noon on the 10th it would last from 11:00 that day to noon on
        // the 13th.
        world.Server.SetTemporaryOffers(game.Get<ProjectSettings>().PortalAccount,
                                        {{.Id = TemporaryOfferId,
                                          .StartedAt = (world.Clock.UtcNow() - TimeSpan::FromHours(1)).ToIso8601(),
                                          .EndedAt = (world.Clock.UtcNow() + TimeSpan::FromDays(3)).ToIso8601()}});
        // The task is kept in a variable because its result is checked after the game has run;
        // Init alone does not mean that the offers have come.
        const Task<> asked = game.Get<TemporaryOffersSystem>().Init();
        game.RunFor(1);
        if (!asked.IsDone())
            throw Error("The temporary offers did not come");
        return WindowParams(OfferPackParams{.InAppId = TemporaryOfferId});
    }
    return {};
}

void OpenDemo(std::string_view window, GameDriver& game, OutsideWorld& world) {
    // The parameters come first, since preparing them may run the game for a while; the window is
    // looked up in the state that this leaves.
    const WindowParams params = DemoParamsFor(window, game, world);
    game.Get<WindowsSystem>().OpenWindow(game.Find<BaseWindow>(window), params);
}

} // namespace tillside
