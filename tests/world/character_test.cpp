/*
 * Sends one guide about a running game and checks how she walks, how points change hands, and how
 * characters are spawned and dressed. The fixture spawns her before each test, and the tests add
 * the points she goes to as markup under the scene root. Several later tests bind a spawner of
 * their own in a child container, yet read the results from the game's shared characters. Poses
 * and places are read after game time has been run, so the order of orders, waits and checks
 * matters.
 */
#include "core/loading/level_system.h"
#include "core/state/game_param_factory.h"
#include "engine/scene/templates.h"
#include "support/play.h"
#include "world/characters/behaviours/realtor_behaviour.h"
#include "world/characters/logic/character_logic_system.h"
#include "world/characters/spawning/characters_factory.h"
#include "world/characters/spawning/spawn_character_system.h"
#include "world/map/points/point_view.h"

#include <set>

namespace tillside {
namespace {

// The tutorial's guide, who goes wherever she is sent, far from everybody else.
class Walking : public Play {
protected:
    void SetUp() override {
        game.Start(Offline());
        view = game.Get<ISpawnCharacterSystem>().SpawnCharacter(
            CharacterSkin::Character1, CharacterBehaviourType::Realtor, &AddPoint("pos='100 0'"));
        // Tests use the guide without a check, so the behaviour has to be of exactly this kind:
        // the cast gives null for another.
        guide = dynamic_cast<RealtorBehaviour*>(game.Get<CharacterLogicSystem>().GetBehavior(*view));
        game.RunFor(1);
    }

    // The text is pasted in as it stands, so attributes bring their own quotes, and parts become
    // elements inside the point. The reference is to the component in the scene, not to a copy.
    PointView& AddPoint(const std::string& attributes, const std::string& parts = {}) {
        const Element& point = Templates::Current().FromText("<PointView " + attributes + ">" + parts + "</PointView>");
        return *game.Get<LevelSystem>().GetSceneRoot()->Instantiate(point).Get<PointView>();
    }

    void WalkTo(PointView& point, Callback<PointView&> onArrived = {}) {
        guide->MoveToPoint(&point, std::move(onArrived));
        // An ASSERT in a helper leaves only the helper, so after a walk that never ends the test
        // still goes on with its next line.
        ASSERT_TRUE(game.RunUntil([this] { return !guide->IsMoving(); }));
    }

    // Looked up anew on each call, because the active skeleton changes with the side that she
    // shows.
    Skeleton& Figure() const { return *view->GetNode().FindBelow<Skeleton>(Search::ActiveOnly); }
    // Such as "Front mirrored walk".
    std::string Pose() const {
        // The side is the name of the active node and the mirroring is the sign of its X scale, so
        // a node "Back" with a scale of -1 that plays "idle" reads "Back mirrored idle".
        const Node& node = Figure().GetNode();
        return node.GetName() + (node.GetScale().X < 0 ? " mirrored " : " ") + std::string(Figure().GetAnimation());
    }

    CharacterView* view = nullptr;
    RealtorBehaviour* guide = nullptr;
};

// Each walk starts where the last one ended. Going right to 104 shows "Front mirrored" and going
// back left shows "Front", while on the Back figure the mirroring is the other way round. On
// arrival the point's scale decides: Y of 1 gives Back and -1 gives Front, X of 1 faces right and
// -1 faces left. So '1 -1' ends as "Front mirrored".
TEST_F(Walking, SheFacesHerWayAndThenTheWayOfThePoint) {
    const struct {
        const char* Point;
        const char* OnTheWay;
        const char* OnArrival;
    } walks[] = {
        {"pos='104 0' scale='-1 1'", "Front mirrored walk", "Back mirrored idle"},
        {"pos='100 0' scale='1 -1'", "Front walk", "Front mirrored idle"},
        {"pos='102 4' scale='-1 -1' animationKeys='wave'", "Back walk", "Front wave"},
        {"pos='100 8' scale='1 1'", "Back mirrored walk", "Back idle"},
    };
    for (const auto& walk : walks) {
        guide->MoveToPoint(&AddPoint(walk.Point));
        // The first check must fall within the walk and the second after it. The longest walks
        // here are about 4.5 units, to be done in two seconds altogether.
        game.RunFor(0.5f);
        EXPECT_EQ(Pose(), walk.OnTheWay) << walk.Point;
        game.RunFor(1.5f);
        EXPECT_EQ(Pose(), walk.OnArrival) << walk.Point;
    }
}

TEST_F(Walking, APointIsReservedThenTakenThenFreed) {
    // The anchor lies half a unit up, which is why her Y is 0.5 once she has taken the point.
    PointView& bench = AddPoint("pos='102 0'", "<Add.PointAnchor anchor='0 0.5'/>");
    guide->MoveToPoint(&bench);
    EXPECT_TRUE(bench.IsReserved());

    // The same point is ordered again while she is on her way, and her own reservation must not
    // keep her from it.
    WalkTo(bench);
    EXPECT_FALSE(bench.IsReserved());
    EXPECT_EQ(bench.GetCharacter(), view);
    EXPECT_FLOAT_EQ(view->GetPosition().Y, 0.5f);

    // The bench is freed and she is back on the ground as soon as the order is given, since no
    // time runs before the checks.
    guide->MoveToPoint(&AddPoint("pos='104 0'"));
    EXPECT_TRUE(bench.IsFree());
    EXPECT_FLOAT_EQ(view->GetPosition().Y, 0);
}

TEST_F(Walking, TheStopDistanceOfAWalkToANodeHoldsForLaterWalks) {
    // The 1 is the stop distance, so she halts at 106 - 1 = 105. It stays with her, and the later
    // walk to 110 ends at 109.
    guide->MoveToTransform(AddPoint("pos='106 0'").GetNode(), 1);
    game.RunFor(1);
    EXPECT_NEAR(view->GetPosition().X, 102.5f, 0.1f) << "at the base speed, not her own";
    ASSERT_TRUE(game.RunUntil([this] { return !guide->IsMoving(); }));
    EXPECT_NEAR(view->GetPosition().X, 105, 0.1f);

    WalkTo(AddPoint("pos='110 0'"));
    EXPECT_NEAR(view->GetPosition().X, 109, 0.1f);
}

TEST_F(Walking, TheGuideLeavesOnlyAtHerExit) {
    const auto& characters = game.Get<CharactersFactory>();
    // The callback runs on arrival, and the type of the point decides whether it removes her: at
    // this plain point she stays.
    WalkTo(AddPoint("pos='101 0'"), {guide, &RealtorBehaviour::DespawnCharacter});
    EXPECT_EQ(characters.GetBySkin(CharacterSkin::Character1), view);

    WalkTo(AddPoint("pos='102 0' type='RealtorCharExitPoint'"), {guide, &RealtorBehaviour::DespawnCharacter});
    EXPECT_EQ(characters.GetBySkin(CharacterSkin::Character1), nullptr);
    EXPECT_EQ(game.Get<CharacterLogicSystem>().GetLogic(CharacterBehaviourType::Realtor), nullptr);
}

TEST_F(Walking, UnknownLooksFallBackAndUnknownPartsAreReported) {
    // The name in the list is no skin of hers, so the look named after the character is worn
    // instead.
    view->ShowSkin(CharacterSkin::Citizen2, {"no such skin"});
    game.RunFor(1);
    EXPECT_EQ(Figure().GetSkin(), "Citizen2");
    EXPECT_EQ(Figure().GetAlpha(), 1);

    errors.Expect("Citizen2 has nothing to wear as Head");
    view->ChangeEquipItem(CharacterBodyPart::Head, "head_1");
}

TEST_F(Walking, ABehaviourWithoutAPoolIsReported) {
    // The expected error is announced before the call that raises it. The failed call must also
    // leave her former behaviour in place.
    errors.Expect("no pool for the behaviour DefaultWaiter");
    EXPECT_EQ(game.Get<CharacterLogicSystem>().AddNewBehaviour(*view, CharacterBehaviourType::DefaultWaiter), nullptr);
    EXPECT_EQ(game.Get<CharacterLogicSystem>().GetBehavior(*view), guide);
}

// A kind of level whose street has townsfolk of its own.
class OwnTownsfolk final : public SpawnCharacterSystem {
protected:
    // Both the strolling citizens and the customers get their skin here, as the test below checks
    // for each.
    CharacterSkin ChooseCitizenSkin() const override { return CharacterSkin::Citizen5; }
};

TEST_F(Walking, AKindOfLevelChoosesItsOwnTownsfolk) {
    // The child container has the game's container as its parent. The new spawner is used only
    // after Build and InitGameLogic.
    Container scope(&game.Get<Container>(), game.Get<LevelSystem>().GetSceneRoot());
    auto& spawner = scope.Bind<OwnTownsfolk>();
    scope.Build();
    spawner.InitGameLogic();

    PointView& from = AddPoint("pos='100 3'");
    const CharacterView* walker = spawner.SpawnCitizen({&from, &AddPoint("pos='104 3'")});
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->GetCurrentCharacterSkin(), CharacterSkin::Citizen5);

    const size_t before = game.Get<CharactersFactory>().GetCharacters().size();
    // One more on the spawn system's counter makes the check below bring in a customer.
    game.Get<GameParamFactory>().GetParam(GameParamOwnerType::SpawnSystem, GameParamType::Counter, true)->Change(1);
    spawner.CheckCustomerSpawn();
    const auto& everybody = game.Get<CharactersFactory>().GetCharacters();
    // Without this check the last character could still be the walker from above, who is a
    // Citizen5 too, and the test would pass with no customer spawned.
    ASSERT_GT(everybody.size(), before);
    EXPECT_EQ(everybody.back()->GetCurrentCharacterSkin(), CharacterSkin::Citizen5);
}

// The festival's costume is worn by everybody it spawns, each in a version of their own, where their looks have it;
// passers-by wear their first look.
TEST_F(Walking, AKindOfLevelDressesWhomItSpawns) {
    Container scope(&game.Get<Container>(), game.Get<LevelSystem>().GetSceneRoot());
    // The costume's name is the start of the skins' names: Citizen3 finds "cat1_citizen3", while
    // Character7 has none and keeps the skin of its own name.
    auto& spawner = scope.Bind<SpawnCharacterSystem>(CharacterLooks{.VariedTownsfolk = false, .Everyone = "cat1"});
    scope.Build();
    spawner.InitGameLogic();
    const auto skinOf = [&](CharacterView* spawned) {
        game.RunFor(1);
        return spawned->GetNode().FindBelow<Skeleton>(Search::ActiveOnly)->GetSkin();
    };

    const struct {
        CharacterSkin Skin;
        CharacterBehaviourType Type;
        std::string Wears;
    } spawns[] = {
        {CharacterSkin::Citizen3, CharacterBehaviourType::DefaultCustomer, "cat1_citizen3"},
        {CharacterSkin::Citizen4, CharacterBehaviourType::DefaultCustomer, "cat1_citizen4"},
        {CharacterSkin::Character2, CharacterBehaviourType::DefaultWorker, "cat1_2"},
        {CharacterSkin::Character7, CharacterBehaviourType::DefaultWorker, "Character7"},
    };
    for (const auto& spawn : spawns) {
        EXPECT_EQ(skinOf(spawner.SpawnCharacter(spawn.Skin, spawn.Type, &AddPoint("pos='100 6'"))), spawn.Wears)
            << EnumName(spawn.Skin) << ", whose looks lack it unless they have it";
    }
    for (int walker = 0; walker < 6; ++walker) {
        const std::string skin = skinOf(spawner.SpawnCitizen({&AddPoint("pos='100 3'"), &AddPoint("pos='104 3'")}));
        // An underscore marks a version, as in "cat1_2". The bare costume has none, hence the
        // separate check after this one.
        EXPECT_EQ(skin.find('_'), std::string::npos) << skin << " is a townsman's first look, and no costume";
        EXPECT_NE(skin, "cat1");
    }
}

// The main game's townsfolk wear any of their everyday looks, and never a costume that only an event asks for.
TEST_F(Walking, TheMainGamesTownsfolkWearTheirEverydayLooks) {
    Container scope(&game.Get<Container>(), game.Get<LevelSystem>().GetSceneRoot());
    auto& spawner = scope.Bind<SpawnCharacterSystem>();
    scope.Build();
    spawner.InitGameLogic();
    // A set keeps each look once, so its size is the number of different looks among the 24
    // walkers.
    std::set<std::string> worn;
    for (int walker = 0; walker < 24; ++walker) {
        CharacterView* spawned = spawner.SpawnCitizen({&AddPoint("pos='100 3'"), &AddPoint("pos='104 3'")});
        game.RunFor(0.2f);
        worn.insert(spawned->GetNode().FindBelow<Skeleton>(Search::ActiveOnly)->GetSkin());
    }
    EXPECT_GT(worn.size(), 4u) << "more than one look of each";
    for (const std::string& skin : worn)
        EXPECT_FALSE(skin.starts_with("cat1")) << skin;
}

} // namespace
} // namespace tillside
