/*
 * Checks a level's scene against its balance rows and returns the faults as texts, an empty list
 * meaning that none was found. One short-lived LevelRules object walks the tree from the root:
 * first the parts a scene must have, then camera, rooms, layout, counter and the points. A broken
 * rule adds to a shared list through Need and the walk goes on, so one run reports as much as it
 * can. Where a step depends on something absent it returns quietly, because another step has
 * reported it. The level id selects the rows that count.
 */
#include "content/level_rules.h"
#include "app/game_pause_system.h"
#include "core/balance/balance_config.h"
#include "core/scene/scene_context.h"
#include "core/scene/templates_installer.h"
#include "core/tools/find.h"
#include "engine/stage/box_collider.h"
#include "progression/tutorial/views/target_frame.h"
#include "progression/tutorial/views/tutorial_arrow.h"
#include "store/level/base_level_installer.h"
#include "ui/views/level_ui.h"
#include "ui/windows/window_animations.h"
#include "world/items/item_view.h"
#include "world/map/camera/level_view_config.h"
#include "world/map/points/service_point_view.h"
#include "world/map/queues/queue_block.h"
#include "world/views/bubbles/resource_bubbles.h"
#include "world/views/view_factory.h"

#include <algorithm>
#include <cmath>

namespace tillside {
namespace {

// The width of the portrait screen over its height.
constexpr float ScreenAspect = 9.0f / 16;
// So far from its point a character is still seen.
constexpr float CharacterReach = 0.6f;

class LevelRules {
public:
    // Root and tables are held by reference and must outlive the object.
    LevelRules(const Node& root, int levelId, const LevelTables& balance)
        : _root(root), _levelId(levelId), _balance(balance) {}

    // The faults pile up in a member that isn't cleared, so a second call on the same object would
    // list them twice.
    std::vector<std::string> Check() {
        CheckFrame();
        CheckCamera();
        CheckRooms();
        CheckLayout();
        CheckCounter();
        CheckPointCounts();
        for (const PointView* point : _root.FindAllBelow<PointView>())
            CheckPoint(*point);
        return _faults;
    }

private:
    // Format text and arguments are matched at compile time. The arguments are evaluated even if
    // the rule holds, so a caller must not dereference a pointer in them that the condition is
    // still testing.
    template <class... Args>
    bool Need(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
        if (!holds)
            _faults.push_back(fmt::vformat(fault, fmt::make_format_args(args...)));
        // Handed back so that a caller can stop, or skip the checks that build on this rule.
        return holds;
    }

    // The fold goes through all the types given and doesn't stop at the first one absent, so each
    // gets its own fault.
    template <class... Parts>
    void NeedParts() {
        (Need(_root.FindBelow<Parts>(), "The scene has no {}.", TypeName(typeid(Parts))), ...);
    }

    // Counts in the subtree of the node given: the scene's root for totals, a room's node for that
    // room alone.
    static int CountPoints(const Node& below, PointType type) {
        return static_cast<int>(std::ranges::count(below.FindAllBelow<PointView>(), type, &PointView::GetType));
    }

    void CheckFrame() {
        NeedParts<SceneContext, BaseLevelInstaller, TemplatesInstaller, LevelUI, ScaleGuiAnim, WorldSpaceCanvas,
                  ResourceBubbleConfigs, LevelViewConfig, GamePauseSystem>();
        // The FocusHelper is a service, and this frame is its look.
        NeedParts<TutorialArrow, TargetFrame>();
    }

    void CheckCamera() {
        // CheckFrame has already reported a scene without this part.
        const auto* config = _root.FindBelow<LevelViewConfig>();
        if (!config)
            return;
        const CameraScaleConfig& sizes = config->GetScaleConfig();
        // The limits are inclusive, so a level may start fully zoomed in or out.
        for (const float size : {sizes.DefaultCamSize, config->GetStartSize()})
            Need(size > 0 && sizes.MinCamSize <= size && size <= sizes.MaxCamSize,
                 "The camera size {} is outside its own limits.", size);
        // The margin is taken off on both sides, and some room must remain: a margin of 1 needs
        // bounds more than 2 wide and high.
        const Rect bounds = config->GetBounds();
        Need(std::min(bounds.Width(), bounds.Height()) > 2 * config->GetDeltaBounds(),
             "The camera's bounds are too narrow for a fling.");
        Need(bounds.Contains(config->GetDefaultPos().XY()), "The camera starts outside its bounds.");

        // Visitors appear and vanish at once, which nobody should see.
        const float seen = sizes.MaxCamSize * ScreenAspect + CharacterReach;
        for (const PointView* point : _root.FindAllBelow<PointView>()) {
            // With a largest camera size of 8 the view reaches 8 * 9/16 = 4.5 to each side, and
            // with the character's reach 5.1. Only the distance in X counts, so an exit far above
            // or below the camera but closer than that is still a fault.
            if (point->GetType() == PointType::CustomerExitPoint)
                Need(std::abs(point->GetPosition().X - config->GetDefaultPos().X) > seen, "The exit {} can be seen.",
                     point->GetNode().GetPath());
        }
    }

    // Matches rows and rooms in both directions. Each row of this level takes its rooms off the
    // list, and what is left at the end has no row.
    void CheckRooms() {
        std::vector<ItemView*> views = _root.FindAllBelow<ItemView>();
        for (const ItemConfig& row : _balance.Items) {
            if (row.Region != _levelId)
                continue;
            const auto count = std::ranges::count(views, row.ItemId, &ItemView::GetItemId);
            // A room is examined only when it is the single one for its item. The list holds
            // pointers, so FindBy gives a pointer to a pointer, hence the two stars.
            if (Need(count == 1, "Item {} has {} rooms and needs one.", row.ItemId, count))
                CheckRoom(**FindBy(views, &ItemView::GetItemId, row.ItemId));
            // Removes duplicates as well, so that two rooms of one item are reported once above
            // and not again as rooms without a row.
            std::erase_if(views, [&](const ItemView* view) { return view->GetItemId() == row.ItemId; });
        }
        for (const ItemView* view : views)
            Need(false, "The room of item {} has no row in this location.", view->GetItemId());
    }

    void CheckRoom(const ItemView& room) {
        const int id = room.GetItemId();
        const Node& node = room.GetNode();
        // These nodes are looked up by name, so renaming one in the scene breaks the room.
        for (const char* name : {"Built", "Unbuilt", "RoomButton", "UnlockBubbleAnchor", "UpgradeBubbleAnchor"})
            Need(node.FindNode(name), "The room of item {} has no {}.", id, name);
        Need(CountPoints(node, PointType::FocusPoint) > 0, "The room of item {} has no FocusPoint.", id);

        // A room needs one station more than its item has stars in this level: three stars make
        // four stations.
        const size_t stars = std::ranges::count_if(
            _balance.ItemStars, [&](const auto& star) { return star.LocationId == _levelId && star.ItemId == id; });
        Need(room.GetStations().size() == stars + 1, "The room of item {} has {} stations and needs {}.", id,
             room.GetStations().size(), stars + 1);
        for (const ItemStationView* station : room.GetStations())
            CheckStation(*station);
    }

    // Every room can be tapped, and every station unpacked, without moving the camera sideways.
    void CheckLayout() {
        const auto* config = _root.FindBelow<LevelViewConfig>();
        if (!config)
            return;
        const float halfWidth = config->GetScaleConfig().DefaultCamSize * ScreenAspect;
        // The view's width at the default zoom, with a height so large that only the sides can cut
        // a box off. A default size of 8 gives a half width of 4.5, so the view is 9 wide.
        const Rect seen = Rect::Around(config->GetDefaultPos().XY(), {2 * halfWidth, 1e6f});
        for (const ItemView* room : _root.FindAllBelow<ItemView>()) {
            // Entries may be null here and are skipped below; a station without a collider is
            // reported by CheckStation.
            std::vector<const Node*> taps{room->GetNode().FindNode("RoomButton")};
            for (const ItemStationView* station : room->GetStations())
                taps.push_back(station->GetUnpackCollider() ? &station->GetUnpackCollider()->GetNode() : nullptr);
            for (const Node* tap : taps) {
                // The part inside the view equals the box only if the whole box is inside, so a
                // button that is half visible is a fault too.
                if (const BoxCollider* box = tap ? tap->Get<BoxCollider>() : nullptr)
                    Need(seen.Intersection(box->GetWorldBox()) == box->GetWorldBox(),
                         "{} lies outside the view at the camera's default X.", tap->GetPath());
            }
        }
    }

    void CheckStation(const ItemStationView& station) {
        const std::string path = station.GetNode().GetPath();
        Need(station.GetWorkerPointView().GetType() == PointType::WorkerStationPoint,
             "The station {} has no WorkerStationPoint.", path);
        // A collider component without a box on the same node has no area to hit, so both are
        // required.
        const ButtonCollider* unpack = station.GetUnpackCollider();
        Need(unpack && unpack->GetNode().Get<BoxCollider>(), "The station {} can't be tapped.", path);
        Need(station.GetNode().FindNode("FocusHelperAnchor"), "The station {} has no FocusHelperAnchor.", path);
    }

    void CheckCounter() {
        // With no block or several, there is no telling which one to examine, so the rest is left
        // out.
        const std::vector<QueueBlock*> blocks = _root.FindAllBelow<QueueBlock>();
        if (!Need(blocks.size() == 1, "The scene has {} queue blocks and needs one.", blocks.size()))
            return;
        const QueueBlock& block = *blocks.front();
        // A default key is the one the message describes. A block below a room would belong to
        // that room's item instead of to the whole level.
        Need(block.GetKey() == QueueKey{} && !block.GetNode().FindAbove<BaseItemView>(),
             "No visitor will find the queue block: it must be block 1 of item 0, outside every room.");
        Need(!block.IsMoveQueue(), "The queue block must have moveQueue=\"false\".");

        const std::vector<ServicePointView*> desks = block.GetNode().FindAllBelow<ServicePointView>();
        // Counted for the level with all its upgrades bought, so that nobody is left without a
        // desk at the end.
        Need(std::ssize(desks) >= CountVisitors(), "The counter has {} desks for {} visitors.", desks.size(),
             CountVisitors());
        for (const ServicePointView* desk : desks)
            Need(desk->GetCustomerPointView().GetType() == PointType::QueueCyclePoint &&
                     desk->GetServicePoint().GetType() == PointType::WorkerServicePoint,
                 "The desk {} needs a QueueCyclePoint and a WorkerServicePoint.", desk->GetNode().GetPath());
        // Each desk has been checked for a point of this type, so a higher count over the whole
        // scene means that one lies outside the desks.
        Need(CountPoints(_root, PointType::QueueCyclePoint) == std::ssize(desks), "A QueueCyclePoint has no desk.");
    }

    void CheckPointCounts() {
        using enum PointType;
        for (const PointType type : {CustomerSpawnPoint, CustomerExitPoint, EnvironmentCharacterSpawnPoint,
                                     EnvironmentCharacterEndPoint, EnvironmentCarSpawnPoint, EnvironmentCarEndPoint})
            NeedPoints(type, 1);
        // One more than the hires that the upgrades offer: four such rows need five spawn points.
        NeedPoints(WorkerSpawnPoint, CountWorkerSlots() + 1);
        // Only location 1 needs the points below. Events pass 0 and stop here.
        if (_levelId != 1)
            return;
        for (const PointType type : {StartTutorialMainCharSpawnPoint, StartTutorialMainCharArrivalPoint,
                                     RealtorCharExitPoint, RealtorCharStorePoint})
            NeedPoints(type, 1);
    }

    // A lower limit only: more points than needed are no fault.
    void NeedPoints(PointType type, int least) {
        const int count = CountPoints(_root, type);
        Need(count >= least, "The scene has {} of {} and needs {}.", count, EnumName(type), least);
    }

    void CheckPoint(const PointView& point) {
        const Node& node = point.GetNode();
        Need(node.GetChildren().empty(), "The point {} has children, which its facing would mirror.", node.GetPath());
        // An exact comparison with zero, which catches a point that was never placed. One that is
        // meant to be at the origin has to be moved slightly.
        Need(point.GetPosition() != Vec3(), "The point {} lies at the origin.", node.GetPath());
        // The sign of the scale is the facing, so a point that is stretched or scaled to 0 is
        // refused.
        Need(std::abs(node.GetScale().X) == 1 && std::abs(node.GetScale().Y) == 1,
             "The point {} faces nowhere: its scale must be 1 or -1 each way.", node.GetPath());
    }

    // Adds up Count over the upgrades, since one can bring several visitors: 2 at the start and
    // upgrades of 1 and 2 make 5.
    int CountVisitors() const {
        int visitors = static_cast<int>(_balance.StartVisitorsCount);
        for (const ProfitUpgradesConfig& upgrade : _balance.ProfitUpgrades) {
            if (upgrade.LocationId == _levelId && upgrade.Type == UpgradesConfigType::AddCustomer)
                visitors += upgrade.Count;
        }
        return visitors;
    }

    // Counts rows and not their Count, unlike CountVisitors: each hiring upgrade is one slot, with
    // or without a fixed worker.
    int CountWorkerSlots() const {
        return static_cast<int>(std::ranges::count_if(_balance.ProfitUpgrades, [this](const auto& upgrade) {
            return upgrade.LocationId == _levelId && (upgrade.Type == UpgradesConfigType::HireWorker ||
                                                      upgrade.Type == UpgradesConfigType::HireWorkerAny);
        }));
    }

    const Node& _root;
    int _levelId;
    const LevelTables& _balance;
    std::vector<std::string> _faults;
};

} // namespace

// The temporary object lives until the end of the statement, and the list is returned by value, so
// the result doesn't depend on it or on the scene.
std::vector<std::string> FindLevelFaults(const Node& root, int levelId, const LevelTables& balance) {
    return LevelRules(root, levelId, balance).Check();
}

} // namespace tillside
