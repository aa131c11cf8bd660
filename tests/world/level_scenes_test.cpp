/*
 * Visits every main game location and holds its scene against the balance tables: rooms, desks,
 * spawn points and camera. The single test goes through the level rows, enters each location and
 * runs the four checks on it. Most checks are EXPECTs, so that one run lists many faults, with
 * ASSERTs where the next lines need the result.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/level_system.h"
#include "economy/ports/character_slots.h"
#include "world/map/camera/level_view_config.h"
#include "world/map/points/map_points_factory.h"
#include "world/map/points/service_point_view.h"
#include "world/map/queues/queue_block.h"
#include "world/shop.h"

#include <cmath>

namespace tillside {
namespace {

// What the logic takes for granted about the scene of every location.
class LevelScenes : public Shop {
protected:
    // These three ask the game on each call and keep nothing, so they follow the test from one
    // location to the next.
    const BalanceConfig& Balance() const { return game.Get<GameBalanceConfigs>().DefaultBalance(); }
    Node& Root() const { return *game.Get<LevelSystem>().GetSceneRoot(); }
    int CountPoints(PointType type) const {
        return static_cast<int>(game.Get<MapPointsFactory>().GetAllPoints(type).size());
    }

    void CheckRooms() const {
        const auto& items = game.Get<IItemsFactory>();
        for (const ItemData* item : items.GetItemsData()) {
            const ItemView* room = items.GetItemView(item->GetId());
            // The lines below dereference the room. A missing one ends this helper, but the
            // location's other checks still run.
            ASSERT_TRUE(room) << "Item " << item->GetId() << " has no room.";
            SCOPED_TRACE(room->GetNode().GetPath());
            // The first station belongs to the room itself and each star adds another, so a room
            // with 3 stars needs 4.
            EXPECT_EQ(std::ssize(room->GetStations()), items.GetMaxStarsCount(item->GetId()) + 1)
                << "A room needs one station more than it has stars.";
            for (const char* part : {"Built", "Unbuilt", "RoomButton", "FocusPoint"})
                EXPECT_TRUE(room->GetNode().FindNode(part)) << "The room has no " << part << ".";
            for (const ItemStationView* station : room->GetStations()) {
                EXPECT_TRUE(station->GetUnpackCollider()) << "A station can't be unpacked.";
                EXPECT_TRUE(station->GetNode().FindNode("FocusHelperAnchor")) << "A station can't be pointed at.";
            }
        }
    }

    // Counts the most visitors a location can ever have, the starting ones and those of every
    // upgrade, bought or not. With 1 at the start and upgrades of 1 and 2, it needs 4 desks.
    void CheckStaffAndVisitors() const {
        int visitors = static_cast<int>(Balance().StartVisitorsCount);
        for (const UpgradeData& upgrade : game.Get<IProfitUpgradesSystem>().GetAllUpgradesData()) {
            if (upgrade.Config.Type == UpgradesConfigType::AddCustomer)
                visitors += upgrade.Config.Count;
        }
        const auto blocks = Root().FindAllBelow<QueueBlock>();
        // Exactly one, since the checks below look at the first alone.
        ASSERT_EQ(blocks.size(), 1u) << "A location has one QueueBlock.";
        EXPECT_FALSE(blocks.front()->GetNode().FindAbove<ItemView>()) << "The QueueBlock must not be under a room.";
        EXPECT_GE(std::ssize(blocks.front()->GetNode().FindAllBelow<ServicePointView>()), visitors)
            << "Every visitor needs a desk.";
        // Strictly more than the slots, which leaves one point for the main character: 5 slots
        // need 6 points.
        EXPECT_GT(CountPoints(PointType::WorkerSpawnPoint),
                  std::ssize(game.Get<IWorkerSlotsSystem>().GetAllSlotsData()))
            << "Every worker and the main character need a spawn point.";
    }

    void CheckPoints() const {
        using enum PointType;
        for (const PointType type : {CustomerSpawnPoint, CustomerExitPoint, EnvironmentCharacterSpawnPoint,
                                     EnvironmentCharacterEndPoint, EnvironmentCarSpawnPoint, EnvironmentCarEndPoint})
            EXPECT_GT(CountPoints(type), 0) << "There is no point of type " << static_cast<int>(type) << ".";
        for (const PointView* point : game.Get<MapPointsFactory>().GetAllPoints()) {
            const Node& node = point->GetNode();
            EXPECT_TRUE(node.GetChildren().empty()) << node.GetPath() << " must have no children.";
            // The origin is the default position, so a point there can't be told from one that was
            // never placed.
            EXPECT_NE(node.GetPosition(), Vec3()) << node.GetPath() << " must not be at the origin.";
            // Whoever arrives at a point takes the facing from the signs of its scale, so only the
            // sign may vary.
            EXPECT_TRUE(std::abs(node.GetScale().X) == 1 && std::abs(node.GetScale().Y) == 1)
                << node.GetPath() << " must have a scale of 1 or -1 on both axes.";
        }
    }

    void CheckCamera() const {
        const auto& view = game.Get<LevelViewConfig>();
        // The margin is taken off both sides, and the narrower side decides: a margin of 3 needs
        // more than 6.
        EXPECT_GT(std::min(view.GetBounds().Width(), view.GetBounds().Height()), 2 * view.GetDeltaBounds())
            << "Within such narrow bounds every fling ends at once.";
        EXPECT_TRUE(view.GetBounds().Contains(view.GetDefaultPos().XY())) << "The camera starts out of bounds.";
    }
};

TEST_F(LevelScenes, EveryLocationHasWhatItsRowsNeed) {
    game.Start(Offline());
    using enum PointType;
    // Checked before the loop, thus only in the location where a new game starts.
    for (const PointType type : {StartTutorialMainCharSpawnPoint, StartTutorialMainCharArrivalPoint,
                                 RealtorCharExitPoint, RealtorCharStorePoint})
        EXPECT_EQ(CountPoints(type), 1) << "The first tutorial needs a point of type " << static_cast<int>(type) << ".";

    // The loop runs over the default balance itself while locations change, so the rows must
    // outlive each of them.
    for (const LevelConfig& level : Balance().LevelConfigs) {
        if (level.LevelType != LevelType::MainGame)
            continue;
        SCOPED_TRACE(level.SceneName);
        // The game is already in its starting location, which needs no move.
        if (level.Id != game.Get<LevelSystem>().GetLevelId())
            game.GoToLevel(level.Id);
        CheckRooms();
        CheckStaffAndVisitors();
        CheckPoints();
        CheckCamera();
    }
}

} // namespace
} // namespace tillside
