#include "busy_game.h"
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "core/state/item_data.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/inventory/inventory_system.h"
#include "economy/ports/gallery_system.h"
#include "economy/ports/reward_windows.h"
#include "engine/scene/scene.h"
#include "figures.h"
#include "meters.h"
#include "online/ports/system_windows.h"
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
#include "store/purchases/in_app.h"
#include "store/purchases/in_app_system.h"
#include "ui/windows/windows_system.h"
#include "world/items/item_view.h"
#include "world/items/item_views.h"
#include "world/ports/item_windows.h"

#include <algorithm>

namespace tillside {
namespace {

// A window fades or grows in, so its pictures may be rasterised in any frame of the animation.
constexpr int OpeningFrames = 40;
constexpr int Attempts = 3;
// No frame dropped at 120 Hz.
constexpr double BudgetMilliseconds = 5;

std::vector<std::string> NamesOfClosedWindows() {
    const BusyGame game;
    std::vector<std::string> names;
    for (const auto& scene : Scenes::Current().GetAll()) {
        for (const BaseWindow* window : scene->GetRoot().FindAllBelow<BaseWindow>()) {
            if (window->IsClosed())
                names.push_back(window->GetNode().GetName());
        }
    }
    return names;
}

void FillWardrobe(GameDriver& game) {
    for (const auto& piece : game.Get<GameBalanceConfigs>().DefaultBalance().InventoryItems)
        game.Get<IInventorySystem>().AddItems(piece.Id, 2);
}

// Something to show, for the windows that need it.
WindowParams ParamsFor(std::string_view window, BusyGame& busy) {
    GameDriver& game = busy.GetDriver();
    constexpr int LargestBoxId = 3;
    constexpr int WorkerCardId = 2;
    const BalanceConfig& balance = game.Get<GameBalanceConfigs>().DefaultBalance();
    ItemView& room = *game.Get<IItemViews>().GetItemViews().front();
    InApp* box = game.Get<IInAppSystem>().GetInAppById(LargestBoxId);

    if (window == "ItemUnlockWindow" || window == "ItemUpgradeWindow")
        return WindowParams(ItemPopupParams{room.GetItemData(), &room.GetNode()});
    if (window == "ItemInfoWindow" || window == "InvItemUpgradeWindow")
        return WindowParams(Handle<InventoryItem>(game.Get<IInventorySystem>().GetAllItems().front()));
    if (window == "BoxInfoWindow")
        return WindowParams(Handle<InApp>(box));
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
        return WindowParams(BuyResourcesParams{"Soft", "Tokens", 100, 10, 5});
    if (window == "ConfirmPurchaseWindow")
        return WindowParams(ConfirmPurchaseParams{box->GetConfig(), Callback<bool>(box, [](bool) {})});
    if (window == "PhotoViewerWindow") {
        // A still photo: a video's first frame would also count the opening of the video libraries.
        const auto& photos = game.Get<IGallerySystem>().GetAllAvailablePhotos();
        const auto still =
            std::ranges::find_if(photos, [](const PhotoConfig& photo) { return photo.AnimationUri.empty(); });
        if (still != photos.end())
            return WindowParams(PhotoViewerParams{.Photo = *still});
    }
    if (window == "OfferPackWindow" || window == "OverStuckOfferPackWindow") {
        constexpr int OfferPackId = 23;
        game.Get<IInAppSystem>().GetInAppById(OfferPackId)->Play();
        return WindowParams(OfferPackParams{.InAppId = OfferPackId});
    }
    if (window == "StarterPackWindow")
        game.Get<GameFlags>().Set(GameFlag::StarterOfferEnabled, FlagScope::Global);
    if (window == "CollectionInfoWindow") {
        const auto& collections = game.Get<CollectionsSystem>();
        return WindowParams(
            Handle<ICollectionItemData>(collections.GetCollectionItemData(collections.GetConfigs().front().ID)));
    }
    if (window == "MailboxMassageWindow") {
        busy.GetWorld().Server.SendMail(game.Get<ProjectSettings>().PortalAccount,
                                        {.Title = "MAIL_WELCOME_TITLE", .Text = "MAIL_WELCOME_TEXT"});
        auto& mailbox = game.Get<MailboxSystem>();
        mailbox.UpdateMailsWithServer();
        game.RunFor(1);
        if (!mailbox.GetMails().empty())
            return WindowParams(MailboxMessageParams{.MailId = mailbox.GetMails().front().ID});
    }
    if (window == "TemporaryOfferWindow") {
        constexpr int OfferId = 24;
        OutsideWorld& world = busy.GetWorld();
        world.Server.SetTemporaryOffers(game.Get<ProjectSettings>().PortalAccount,
                                        {{.Id = OfferId,
                                          .StartedAt = (world.Clock.UtcNow() - TimeSpan::FromHours(1)).ToIso8601(),
                                          .EndedAt = (world.Clock.UtcNow() + TimeSpan::FromDays(3)).ToIso8601()}});
        const Task<> asked = game.Get<TemporaryOffersSystem>().Init();
        game.RunFor(1);
        if (asked.IsDone())
            return WindowParams(OfferPackParams{.InAppId = OfferId});
    }
    if (window == "CriticalErrorWindow")
        return WindowParams(CriticalErrorParams{"UNEXPECTED_ERROR_TITLE", "UNEXPECTED_ERROR_MSG", "400"});
    return {};
}

// The frame in which the window opens, kept out of line so that a profiler can count it alone:
// valgrind --tool=callgrind --toggle-collect='*FrameThatOpens*' build/release/tillside-bench window NAME
[[gnu::noinline]] FrameCost FrameThatOpens(BusyGame& game, const std::function<void()>& open) {
    return game.RunFrame(open);
}

// In a game of its own, where no other window has loaded or rasterised anything for it.
double LongestOpeningFrame(const std::string& name) {
    BusyGame game;
    GameDriver& driver = game.GetDriver();
    FillWardrobe(driver);
    game.RunFrame();
    auto& window = driver.Find<BaseWindow>(name);
    const WindowParams params = ParamsFor(name, game);

    const auto open = [&] {
        if (name == "ReturnToGameWindow")
            driver.StayAway(TimeSpan::FromSeconds(3600));
        else
            driver.Get<WindowsSystem>().OpenWindow(window, params);
    };

    Samples times;
    times.Add(FrameThatOpens(game, open).Milliseconds);
    bool wasShown = window.IsActive();
    for (int frame = 1; frame < OpeningFrames; ++frame) {
        times.Add(game.RunFrame().Milliseconds);
        wasShown = wasShown || window.IsActive();
    }
    if (!wasShown)
        LogError("{} did not open; ParamsFor may have to give it something to show", name);
    return times.Most();
}

double MedianOpening(const std::string& name) {
    Samples attempts;
    for (int attempt = 0; attempt < Attempts; ++attempt)
        attempts.Add(LongestOpeningFrame(name));
    return attempts.Median();
}

} // namespace

void MeasureWindows() {
    const std::vector<std::string> names = NamesOfClosedWindows();
    std::pair<double, std::string> slowest;
    for (const std::string& name : names)
        slowest = std::max(slowest, {MedianOpening(name), name});
    Report(fmt::format("a window's first opening, the slowest of {} ({})", names.size(), slowest.second), slowest.first,
           BudgetMilliseconds, "ms");
}

void MeasureWindow(const std::string& name) {
    Report(fmt::format("the first opening of {}", name), MedianOpening(name), BudgetMilliseconds, "ms");
}

} // namespace tillside
