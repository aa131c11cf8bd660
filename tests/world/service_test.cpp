/*
 * Runs the shop offline on simulated time, with player taps and direct calls into its systems, and
 * checks what visitors, workers, street traffic and pooled views do together. Most tests set up a
 * situation, run the game until a condition holds, and then compare positions, states or the soft
 * currency with values noted earlier. The order of the waits matters, because a wait ends at once
 * if its condition already holds. Visitors and vehicles come from pools, so a test that outlasts
 * one of them tracks it by id, not by pointer.
 */
#include "core/loading/level_system.h"
#include "core/state/game_progress.h"
#include "economy/formulas/math.h"
#include "economy/ports/character_slots.h"
#include "engine/container/pool.h"
#include "engine/frame/time.h"
#include "world/characters/behaviours/base_worker_behaviour.h"
#include "world/characters/spawning/character_spawning.h"
#include "world/characters/spawning/worker_spawn_system.h"
#include "world/items/characters_management_system.h"
#include "world/items/product_order_system.h"
#include "world/map/points/map_points_factory.h"
#include "world/map/points/service_point_view.h"
#include "world/map/queues/queue_system.h"
#include "world/map/traffic/vehicle_factory.h"
#include "world/map/traffic/vehicle_logic_system.h"
#include "world/shop.h"
#include "world/views/bubbles/item_resource_view.h"
#include "world/views/bubbles/order_bubble.h"
#include "world/views/effects/effects.h"
#include "world/views/progress_bar.h"
#include "world/views/world_text.h"

#include <map>
#include <set>

namespace tillside {
namespace {

class Service : public Shop {
protected:
    void SetUp() override { game.Start(Offline()); }

    // Tells whether a factory has a view on show, which is how the tests notice a phase: a
    // progress bar for work under way, an item view for a product being handed over.
    template <class Factory>
    bool IsOut() const {
        return !game.Get<Factory>().GetLiveViews().empty();
    }

    void UnpackFirstStation() { TapCollider(Room(Lemonade).GetStations().front()->GetUnpackCollider()->GetNode()); }

    // Gathers the totals of the pools that service draws on, in a fixed order, so that two
    // snapshots can be compared as whole vectors.
    std::vector<int> PoolSizes() const {
        return {game.Get<ViewPool<CharacterView>>().GetTotal(),
                game.Get<Pool<CharacterLogic>>().GetTotal(),
                game.Get<Pool<BaseCustomerBehaviour>>().GetTotal(),
                game.Get<ViewPool<VehicleView>>().GetTotal(),
                game.Get<ViewPool<ProgressBarView>>().GetTotal(),
                game.Get<ViewPool<OrderBubbleView>>().GetTotal(),
                game.Get<ViewPool<ItemResourceView>>().GetTotal(),
                game.Get<ViewPool<WorldTextView>>().GetTotal(),
                game.Get<ViewPool<CashFx>>().GetTotal(),
                game.Get<Pool<GameProgress>>().GetTotal()};
    }

    // Two visitors share a desk when both have the same queue point as their target. The set's
    // insert reports false for a point that is already in it, so the second visitor with that
    // target gives the answer. Visitors with no target, or heading for another kind of point,
    // don't count.
    bool IsADeskShared() const {
        std::set<const PointView*> desks;
        for (const BaseCustomerBehaviour* visitor : Visitors()) {
            const PointView* place = visitor->GetTargetPoint();
            if (place && place->IsQueuePoint() && !desks.insert(place).second)
                return true;
        }
        return false;
    }
};

TEST_F(Service, AnOrderIsTakenMadeCarriedAndPaidFor) {
    BuildLemonade();
    UnpackFirstStation();
    // The first visitor ordered while the room was being built: this follows the second.
    ASSERT_TRUE(game.RunUntil([&] { return Visitors().size() == 2; }, 30));
    const BaseCustomerBehaviour& visitor = *Visitors().back();
    // The id is copied now because the test runs on until this visitor has left, when the
    // reference can no longer tell who it was.
    const int visitorId = visitor.GetCharacter().GetId();
    const CharacterView& worker = *Character(CharacterSkin::Character0);
    const double before = Soft();

    // The first bar belongs to taking the order, so the worker must be standing at the visitor's
    // desk, give or take 0.05.
    ASSERT_TRUE(game.RunUntil([&] { return IsOut<ProgressBarFactory>(); }));
    EXPECT_LT(Distance(worker.GetPosition(), visitor.GetServicePoint()->GetServicePoint().GetPosition()), 0.05f);
    const ProductOrderData& order = *visitor.GetOrderData();
    // The price is worked out while the order is in progress: the income of one item times the
    // amount ordered, so an income of 5 and an amount of 2 must later add 10.
    const double value = game.Get<IMath>().IncomeOf(*Room(Lemonade).GetItemData()) * order.CurrentAmount;
    EXPECT_FALSE(order.Bubble->IsActive());

    // The bubble appears once the order is taken. Waiting for it first keeps the next wait from
    // being met by the bar of the order taking; the bar after it is the one for making the
    // product, at the station.
    ASSERT_TRUE(game.RunUntil([&] { return order.Bubble->IsActive(); }));
    ASSERT_TRUE(game.RunUntil([&] { return IsOut<ProgressBarFactory>(); }));
    EXPECT_EQ(Room(Lemonade).GetStations().front()->GetWorkerPointView().GetCharacter(), &worker);

    // Payment comes at the end of the hand-over: the balance is unchanged while the item view is
    // out and has risen by the full value once it is gone.
    ASSERT_TRUE(game.RunUntil([&] { return IsOut<ItemResourceViewFactory>(); }));
    EXPECT_EQ(Soft(), before);
    ASSERT_TRUE(game.RunUntil([&] { return !IsOut<ItemResourceViewFactory>(); }));
    // With a value of 0 the next check would pass without any payment.
    EXPECT_GT(value, 0);
    EXPECT_EQ(Soft(), before + value);
    EXPECT_TRUE(IsOut<WorldTextFactory>() && IsOut<CashFxFactory>());

    // The factory stops finding the id when the visitor has left. The one who remains must then
    // get an order too, which shows that the worker is free for the next task.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Get<CharactersFactory>().GetById(visitorId); }));
    ASSERT_EQ(Visitors().size(), 1u);
    EXPECT_TRUE(game.RunUntil([&] { return Visitors().front()->GetOrderData() != nullptr; }));
}

TEST_F(Service, OrdersWaitForAPackedStation) {
    // Raising the level builds the room without unpacking its station, so the visitor can order
    // but nothing can be made.
    RaiseRoom(Lemonade, 1);
    const double before = Soft();
    game.RunFor(20);
    EXPECT_EQ(Visitors().front()->GetCurrentState(), CustomerState::WaitingForProduct);
    EXPECT_EQ(Soft(), before);

    UnpackFirstStation();
    EXPECT_TRUE(game.RunUntil([&] { return Soft() > before; }));
}

TEST_F(Service, ATappedBarIsPunchedAndForgetsThatWhenItReturns) {
    auto& bars = game.Get<ProgressBarFactory>();
    GameProgress& timer = game.Get<IProductOrderSystem>().GetTargetingTimer();
    Node& spot = game.Get<LevelSystem>().GetSceneRoot()->AddChild("Spot");
    spot.SetPosition({0, -3});
    ProgressBarView& bar = bars.SpawnProgressBar(timer, spot);
    const Image& fill = *bar.GetNode().FindNode("Fill")->Get<Image>();
    timer.Reset();
    // Half of the target value must show as a fill of 0.5, whatever the target is.
    timer.Change(timer.GetTargetValue() / 2);
    EXPECT_FLOAT_EQ(fill.GetFill(), 0.5f);

    int presses = 0;
    bar.OnPressed.Add(&bar, [&] { ++presses; });
    game.Step();
    game.Tap(bar.GetNode());
    game.Step(4);
    EXPECT_EQ(presses, 1);
    // The punch is still under way after four steps, so the bar is returned below while it is
    // enlarged.
    EXPECT_GT(bar.GetNode().GetScale().X, 1.1f);

    bars.Remove(&bar);
    timer.Reset();
    // The timer went back to its start, yet the old fill stays above 0: a removed bar no longer
    // listens to its timer. The next bar spawned must have a scale of 1 despite the interrupted
    // punch.
    EXPECT_GT(fill.GetFill(), 0);
    EXPECT_FLOAT_EQ(bars.SpawnProgressBar(timer, spot).GetNode().GetScale().X, 1);
}

TEST_F(Service, AWorkerNeedsASpawnPointButNoDeskToBeFree) {
    auto* worker = static_cast<BaseWorkerBehaviour*>(game.Get<CharacterLogicSystem>().AddCharacter(
        game.Get<CharactersFactory>().SpawnCharacter(CharacterSkin::Character3),
        CharacterBehaviourType::DefaultWorker));
    worker->BecameFree();
    // At a distance of zero from the visitor no other worker can be closer, so the result depends
    // on whether this one counts as free, though it has never been given a desk.
    worker->GetCharacter().SetPosition(Visitors().front()->GetCharacter().GetPosition());
    EXPECT_EQ(game.Get<CharactersManagementSystem>().GetClosestWorker(*Visitors().front()), worker);

    // These have never looked for the level's points.
    Container scope(&game.Get<Container>(), game.Get<LevelSystem>().GetSceneRoot());
    scope.Bind<MapPointsFactory>();
    auto& spawner = scope.Bind<WorkerSpawnSystem>();
    scope.Build();
    // The expectation has to be set before the call that reports the error. The spawner then
    // returns null instead of a worker.
    errors.Expect("no WorkerSpawnPoint");
    EXPECT_EQ(spawner.SpawnWorker(CharacterSkin::Character4), nullptr);
}

TEST_F(Service, ASwappedWorkerKeepsHerTask) {
    OpenEverything(1);
    game.Get<ICharacterCardFactory>().GetById(3)->Unlock();
    game.RunFor(1);
    CloseWindows();
    OpenManagement();
    game.Tap("TargetingProductWindow/Slot1/Choose");
    game.WaitFor("SelectSlotCharacterWindow");

    CharacterView& worker = *Character(CharacterSkin::Character2);
    const BaseCharacterBehaviour* behaviour = game.Get<CharacterLogicSystem>().GetBehavior(worker);
    const auto isAtAStation = [&] {
        const PointView* point = behaviour->GetTargetPoint();
        return point && point->GetType() == PointType::WorkerStationPoint && !behaviour->IsMoving();
    };
    // Waiting for her to be away and then to arrive catches the start of a job. Had she been found
    // there halfway through, the job could end before the swap is checked.
    ASSERT_TRUE(game.RunUntil([&] { return !isAtAStation(); }, 30));
    ASSERT_TRUE(game.RunUntil(isAtAStation, 30));

    game.Tap("SelectSlotCharacterWindow/Character3/Select");
    game.RunFor(0.2f);
    EXPECT_EQ(Character(CharacterSkin::Character2), nullptr);
    // The swap changes the look of the same view, so the address is unchanged and the behaviour,
    // with its task, carries on. That is why the references taken above stay usable.
    EXPECT_EQ(Character(CharacterSkin::Character3), &worker);
    const Skeleton& figure = *worker.GetNode().FindBelow<Skeleton>(Search::ActiveOnly);
    EXPECT_EQ(figure.GetSkin(), "Character3");
    EXPECT_EQ(figure.GetAnimation(), "work");

    ASSERT_TRUE(game.RunUntil([&] { return !isAtAStation(); }));
    // Once the product is made, her target changes from the station to the desk of the visitor who
    // ordered it. The loop below finds that client by comparing desk addresses.
    const PointView& desk = *behaviour->GetTargetPoint();
    const BaseCustomerBehaviour* client = nullptr;
    for (const BaseCustomerBehaviour* visitor : Visitors()) {
        if (visitor->GetOrderData() && &visitor->GetServicePoint()->GetServicePoint() == &desk)
            client = visitor;
    }
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(game.RunUntil([&] { return client->GetOrderData() == nullptr; }));
}

TEST_F(Service, ADeskThatIsLeftGoesToOneWaitingVisitor) {
    OpenEverything(1);
    const size_t desks = game.Get<QueueSystem>().GetQueueBlock({})->GetBlockPoints().size();
    // Three more visitors than there are desks, so with 4 desks 7 are added and at least 3 have to
    // wait for one to be left.
    for (size_t extra = 0; extra < desks + 3; ++extra)
        game.Get<ISpawnCharacterSystem>().SpawnCharacter(CharacterSkin::Citizen1,
                                                         CharacterBehaviourType::DefaultCustomer, nullptr);
    const int lastVisitor = Visitors().back()->GetCharacter().GetId();

    bool shared = false;
    EXPECT_TRUE(game.RunUntil(
        [&] {
            // The condition runs again and again while the game advances, and the flag keeps a
            // single hit, so a desk shared for a moment in the middle still fails the test.
            shared |= IsADeskShared();
            return !game.Get<CharactersFactory>().GetById(lastVisitor);
        },
        180));
    EXPECT_FALSE(shared);
}

TEST_F(Service, ATapOnARoomOpensItsPopupUnderWhichNothingMoves) {
    TapCollider(*Room(Lemonade).GetNode().FindNode("RoomButton"));
    game.WaitFor("ItemUnlockWindow");

    const Camera& camera = *Camera::Current();
    // The view is copied before the gestures. A pinch and a drag of 150 pixels would zoom or move
    // the camera if they reached the world, so it must be exactly equal afterwards.
    const Rect view = camera.GetView();
    const Vec2 middle = camera.ToScreen(view.Center());
    game.Pinch(300);
    game.Press(middle - Vec2(0, 150));
    game.MoveTo(middle, 10);
    EXPECT_TRUE(game.Get<WindowsSystem>().IsWindowOpened());
    EXPECT_EQ(camera.GetView(), view);
}

TEST_F(Service, TheStreetKeepsItsTrafficAndCarsFaceTheirWay) {
    const auto passersBy = [&] {
        return game.Get<CharacterLogicSystem>().GetLogics(CharacterBehaviourType::EnvironmentCharacter);
    };
    // This is a reference to the factory's own list, so its size below is the current one. The
    // passers-by are fetched anew at each call instead.
    const auto& cars = game.Get<VehicleFactory>().GetVehicles();
    game.RunFor(15);
    const size_t walking = passersBy().size();
    const size_t driving = cars.size();
    ASSERT_GT(walking, 0u);
    ASSERT_GT(driving, 0u);
    const int newest = passersBy().back()->GetView().GetId();
    const VehicleView* oldestCar = cars.front();

    for (int second = 0; second < 30; ++second) {
        game.RunFor(1);
        ASSERT_EQ(passersBy().size(), walking);
        ASSERT_EQ(cars.size(), driving);
        for (const VehicleView* car : cars) {
            // A negative distance means the destination lies to the left. A car at 5 bound for -10
            // gives -15 and must be mirrored; at a distance of 0 either way of facing is accepted.
            const float ahead = car->GetAgent().GetDestination().X - car->GetPosition().X;
            EXPECT_TRUE(ahead == 0 ||
                        car->GetCurrentVisual()->GetNode().Get<WorldSprite>()->IsMirrored() == (ahead < 0));
        }
    }
    // The first passer-by in the list now has a higher id than the newest one had at the start, so
    // the constant number above comes from replacing people, not from nobody ever leaving.
    EXPECT_GT(passersBy().front()->GetView().GetId(), newest);
    const float reached = oldestCar->GetPosition().X;
    game.RunFor(2);
    EXPECT_NE(oldestCar->GetPosition().X, reached);
}

TEST_F(Service, ACarThatLooksAheadWaitsForAnObstacleAndThenGivesUp) {
    game.RunFor(1);
    BaseVehicleBehaviour& car = *game.Get<VehicleLogicSystem>().GetLogic(VehicleBehaviourType::EnviromentCar);
    // With no speed the car stays where it is for the 18.5 seconds of the test, and its state
    // depends on the barrier alone.
    car.GetView().GetAgent().SetMaxSpeed(0);
    // As a child of the model the barrier keeps its place 2 units along the model's own axis,
    // wherever the car stands.
    Node& barrier = car.GetView().GetModel().AddChild("Barrier");
    barrier.SetLocalPosition({2, 0});
    barrier.Add<BoxCollider>().SetLayer("Obstacles");

    for (const bool blocked : {true, false, true}) {
        barrier.SetActive(blocked);
        car.CheckObstacles();
        EXPECT_EQ(car.GetState(), blocked ? VehicleState::Stop : VehicleState::Moving);
        game.RunFor(4);
    }
    // Twelve seconds after the first stop the car still waits, so its patience isn't counted from
    // then. It gives up somewhere between 4 and 10.5 seconds after the last stop.
    EXPECT_EQ(car.GetState(), VehicleState::Stop);
    game.RunFor(6.5f);
    EXPECT_EQ(car.GetState(), VehicleState::Idle);
}

TEST_F(Service, InAnHourNobodyIsStuckAndNoPoolGrows) {
    constexpr int LongestVisitSeconds = 90;
    game.GoToLevel(2);
    OpenEverything(10);
    // A minute of full service lets the pools reach their working size before they are measured.
    game.RunFor(60);
    const std::vector<int> pools = PoolSizes();

    // Long frames make the hour pass sooner, and let more happen at once.
    constexpr int Speed = 10;
    Time::SetScale(Speed);
    std::map<int, int> firstSeen;
    for (int second = 0; second < 3600; ++second) {
        // A tenth of a second at tenfold speed makes one second of the shop, so 3600 passes make
        // the hour.
        game.RunFor(1.0f / Speed);
        ASSERT_FALSE(IsADeskShared()) << "after " << second << " s";
        for (const BaseCustomerBehaviour* visitor : Visitors()) {
            // An id that is already in the map keeps its first second. A visitor first seen at 120
            // gives 0 then, and fails the test at 210, when the difference reaches 90.
            const int since = firstSeen.try_emplace(visitor->GetCharacter().GetId(), second).first->second;
            ASSERT_LT(second - since, LongestVisitSeconds) << "stuck in " << EnumName(visitor->GetCurrentState());
        }
    }
    // Without enough different visitors the limits above would prove little, since an idle shop
    // would meet them too.
    EXPECT_GT(firstSeen.size(), 300u);
    EXPECT_EQ(PoolSizes(), pools);
}

} // namespace
} // namespace tillside
