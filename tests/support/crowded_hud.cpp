/*
 * Fills the HUD with all that it can show at once and reports which pieces of it overlap.
 * OfferEverythingAtOnce prepares the server and the clock before the game starts,
 * ShowEveryHudButton switches on the rest in the running game, and FindHudCrowding then measures
 * what is on the screen. The measuring turns every piece into a rectangle in screen pixels, so
 * that buttons, panels and the bubbles of the world can be compared with each other.
 */
#include "support/crowded_hud.h"

#include "core/state/game_flags.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "engine/stage/camera.h"
#include "store/purchases/in_app_system.h"
#include "support/game_driver.h"
#include "ui/windows/windows_system.h"
#include "world/items/item_bubble_view.h"

#include <fmt/format.h>

namespace tillside {
namespace {

// A day of the harbour chain's winter.
constexpr std::string_view ChainWinterDay = "2027-01-10T12:00:00Z";
constexpr int ServerOffer = 24;
constexpr int StarterPack = 20;
constexpr int MorningPack = 22;
constexpr int NewHandPack = 23;

struct Piece {
    std::string Name;
    Rect Area;
};

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f} to {:.0f}, {:.0f})", rect.Min.X, rect.Min.Y, rect.Max.X, rect.Max.Y);
}

bool IsOnScreenCanvas(const Node& node) {
    const Canvas* canvas = node.FindAbove<Canvas>();
    return canvas && canvas->GetSpace() == CanvasSpace::Screen;
}

// A node on a screen canvas is already measured in pixels. One in the world goes through the
// camera, and its corners are sorted again on each axis, so that Min stays the smaller whichever
// way the camera maps them.
Rect OnScreen(const Node& node) {
    const Rect rect = node.GetWorldRect();
    const Camera* camera = Camera::Current();
    if (IsOnScreenCanvas(node) || !camera)
        return rect;
    const Vec2 a = camera->ToScreen({rect.Min.X, rect.Min.Y, 0});
    const Vec2 b = camera->ToScreen({rect.Max.X, rect.Max.Y, 0});
    return {{std::min(a.X, b.X), std::min(a.Y, b.Y)}, {std::max(a.X, b.X), std::max(a.Y, b.Y)}};
}

// Missing and inactive nodes are skipped, and so is a node of which the clip leaves nothing. A
// node from 100 to 220 in a list that ends at 180 counts only from 100 to 180.
void Add(std::vector<Piece>& pieces, const Node* node, std::optional<Rect> clip = {}) {
    if (!node || !node->IsActive())
        return;
    Rect area = OnScreen(*node);
    if (clip)
        area = area.Intersection(*clip);
    if (!area.IsEmpty())
        pieces.push_back({node->GetPath(), area});
}

void AddChildren(std::vector<Piece>& pieces, std::string_view path, std::optional<Rect> clip = {}) {
    // A missing parent adds nothing, so paths of a window that this level doesn't have can be
    // asked for as well.
    if (const Node* parent = Player::TryFind(path)) {
        for (const auto& child : parent->GetChildren())
            Add(pieces, child.get(), clip);
    }
}

// The main game's HUD and an event level's: whichever the level shows, the other finds nothing.
std::vector<Piece> HudButtons() {
    std::vector<Piece> buttons;
    for (const char* path : {"MainWindow/Settings", "MainWindow/Perks", "MainWindow/Recipes", "MainWindow/Store",
                             "MainWindow/Outfit", "MainWindow/Map", "MainWindow/Upgrades", "MainWindow/Offers/Toggle",
                             "Event1MainWindow/Top/Boosts", "Event1MainWindow/Top/Contacts"})
        Add(buttons, Player::TryFind(path));
    AddChildren(buttons, "MainWindow/Top/Rail");
    AddChildren(buttons, "MainWindow/Bottom/BottomRow/Extras");
    AddChildren(buttons, "MainWindow/Bottom/BottomRow/Corner");
    AddChildren(buttons, "Event1MainWindow/Bottom");
    // The packs that the folded list hides are cut off by its edge.
    if (const Node* list = Player::TryFind("MainWindow/Offers/List"); list && list->IsActive())
        AddChildren(buttons, "MainWindow/Offers/List/Items", OnScreen(*list));
    return buttons;
}

// What stands on the HUD besides its buttons: the tasks, the progress bars and the balances.
std::vector<Piece> HudPanels() {
    std::vector<Piece> panels;
    for (const char* path :
         {"TaskListWindow/Panel/LevelProgress", "TaskListWindow/Panel/Cards", "CurrencyWindow/Balances",
          "Event1TaskListWindow/Panel/Cards", "Event1TaskListWindow/Panel/Milestones",
          "Event2TaskListWindow/Panel/Cards", "Event2TaskListWindow/Panel/Milestones", "Event1CurrencyWindow/Balances"})
        Add(panels, Player::TryFind(path));
    return panels;
}

std::vector<Piece> RoomBubbles() {
    std::vector<Piece> bubbles;
    for (const auto& scene : Scenes::Current().GetAll()) {
        for (const ItemBubbleView* bubble : scene->GetRoot().FindAllBelow<ItemBubbleView>())
            Add(bubbles, &bubble->GetNode());
    }
    return bubbles;
}

} // namespace

void OfferEverythingAtOnce(OutsideWorld& world) {
    // The server counts its schedule from its first start, which was before the clock moved on to the winter day.
    const DateTime firstStart = world.Clock.UtcNow();
    world.Clock.SetUtcNow(*DateTime::ParseIso8601(ChainWinterDay));
    // The event begins an hour before the winter day's noon and lasts a week. If the first start
    // was ten days earlier, the offset is 9 days and 23 hours.
    world.Server.ScheduleEvents(
        {{"harbour_festival", world.Clock.UtcNow() - firstStart - TimeSpan::FromMinutes(60), TimeSpan::FromDays(7)}});
    // The offer's dates are taken from the clock after its move, so it is an hour old when the
    // game starts.
    world.Server.SetTemporaryOffers("local-player",
                                    {{.Id = ServerOffer,
                                      .StartedAt = (world.Clock.UtcNow() - TimeSpan::FromHours(1)).ToIso8601(),
                                      .EndedAt = (world.Clock.UtcNow() + TimeSpan::FromDays(3)).ToIso8601()}});
}

void ShowEveryHudButton(GameDriver& game) {
    auto& flags = game.Get<GameFlags>();
    for (const GameFlag flag :
         {GameFlag::PhoneUsageUnlocked, GameFlag::PiggyBankUnlocked, GameFlag::MailBoxUnlocked,
          GameFlag::DailyRewardsUnlocked, GameFlag::BattlePassUnlocked, GameFlag::ChainOfferUnlocked,
          GameFlag::TargetingOrderUnlocked, GameFlag::StarterOfferEnabled}) {
        // A flag that is already set is left alone, so calling this again sets nothing twice.
        if (!flags.Has(flag))
            flags.Set(flag, FlagScope::Global);
    }
    auto& inApps = game.Get<IInAppSystem>();
    for (const int pack : {StarterPack, MorningPack, NewHandPack}) {
        // An unknown pack is passed over, and one that still has time left is not started anew.
        if (InApp* inApp = inApps.GetInAppById(pack); inApp && inApp->GetTime() <= 0)
            inApp->Play();
    }
    // The closing comes after the flags and the packs, so that a window they opened goes too. The
    // two seconds then let the HUD settle before it is measured.
    game.Get<WindowsSystem>().CloseAllWindows();
    game.RunFor(2);
}

// All three lists are taken before any comparison and no frame is stepped between them, so the
// rectangles belong to the same moment. An empty result means that nothing overlaps.
std::vector<std::string> FindHudCrowding() {
    const std::vector<Piece> buttons = HudButtons();
    const std::vector<Piece> panels = HudPanels();
    const std::vector<Piece> bubbles = RoomBubbles();
    std::vector<std::string> faults;
    const auto report = [&](const Piece& piece, const Piece& other) {
        if (piece.Area.Overlaps(other.Area))
            faults.push_back(
                fmt::format("{} {} covers {} {}", piece.Name, Describe(piece.Area), other.Name, Describe(other.Area)));
    };
    for (auto button = buttons.begin(); button != buttons.end(); ++button) {
        // Starting after `button` reports each pair once and never compares a button with itself:
        // four buttons make six pairs.
        for (auto other = std::next(button); other != buttons.end(); ++other)
            report(*button, *other);
        for (const Piece& other : panels)
            report(*button, other);
        for (const Piece& bubble : bubbles)
            report(*button, bubble);
    }
    // Panels are compared with bubbles only. Two panels or two bubbles that overlap are not
    // reported.
    for (const Piece& panel : panels) {
        for (const Piece& bubble : bubbles)
            report(panel, bubble);
    }
    return faults;
}

} // namespace tillside
