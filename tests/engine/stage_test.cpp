/*
 * Tests what is seen and touched on the stage: the camera's mapping, the drawing order, box
 * queries, triggers and walking agents. Each test shows markup through the shared engine fixture,
 * changes nodes, steps frames where the result depends on them, and then reads positions, events
 * or the colour of a pixel. Drawing order is judged only by the pixel in the middle of the screen,
 * which is why the images are large enough to overlap there.
 */
#include "engine/graphics/screen.h"
#include "engine/stage/box_collider.h"
#include "engine/stage/camera.h"
#include "engine/stage/path_agent.h"
#include "support/engine/engine_test.h"

#include <utility>

namespace tillside {
namespace {

using Stage = EngineTest;

TEST_F(Stage, TheCameraShowsTwiceItsSizeAroundItsNodeWhateverItsZ) {
    // The depth of -20 is there to be ignored: a point at depth 7 still lands in the middle of the
    // screen.
    Show("<Camera viewSize='5' pos='3 4'/>").SetPosition({3, 4, -20});
    Camera& camera = *Camera::Current();

    EXPECT_LT(Distance(camera.ToScreen({3, 4, 7}), Screen::GetSize() / 2), 0.01f);
    // A view size of 5 reaches 5 up from the camera's 4, so the screen's far corner is at height
    // 9.
    EXPECT_NEAR(camera.ToWorld(Screen::GetSize()).Y, 9, 0.001f);
    EXPECT_LT(Distance(camera.ToWorld({0, 0}), camera.GetView().Min), 0.001f);

    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Current(), nullptr);
}

TEST_F(Stage, WhatIsInFrontCoversTheRest) {
    // In each scene red must end up over blue.
    const std::string red = "<Image color='#ff0000' size='900'/>";
    const std::string blue = "<Image color='#0000ff' size='900'/>";
    // A group is sorted as a single thing by its own place, layer and offset, whatever lies inside
    // it.
    const auto group = [](std::string_view fields, const std::string& inside) {
        return fmt::format("<SortGroup {}>{}</SortGroup>", fields, inside);
    };
    const std::string spark = "<Particles color='#ff0000' burst='1' startSize='900' playOnEnable='true'/>";
    // Within a layer the lower place is in front, and of equals the later in the tree. In "a group
    // is one" the blue image at -2 stays behind red at 0, because its group stands at 1. The
    // offset of -2 takes a group from 1 to -1 and so to the front.
    const std::pair<const char*, std::string> cases[] = {
        {"the lower foot", "<Node pos='0 -1'>" + red + "</Node>" + blue},
        {"the later of equals", blue + red},
        {"the backdrop", red + group("layer='Backdrop' pos='0 -1'", blue)},
        {"a later backdrop", group("layer='Backdrop' pos='0 -1'", blue) + group("layer='Backdrop'", red)},
        {"a group is one", red + group("pos='0 1'", "<Node pos='0 -2'>" + blue + "</Node>")},
        {"an offset", group("pos='0 1' offset='-2'", red) + blue},
        {"particles leave their group", group("pos='0 1'", spark) + blue},
        {"a world canvas", "<Canvas space='World'>" + red + "</Canvas>" + group("layer='Particles'", blue)},
    };
    Show("<Camera/>");
    for (const auto& [rule, nodes] : cases) {
        Node& scene = Show("<Node>" + nodes + "</Node>");
        EXPECT_EQ(ColorAt(Screen::GetSize() / 2), 0xff0000u) << rule;
        // Shown scenes stay, so each is switched off before the next, or its images would be drawn
        // into the next picture.
        scene.SetActive(false);
    }
}

TEST_F(Stage, WhatWalksPastOthersComesInFrontAndGoesBehindAgain) {
    // The order of one frame is the start of the next one's, so it must follow whatever moves, one at a time or all.
    constexpr int Count = 12;
    // P0 to P11 stand at heights 0 to 11, each with its number plus one as its shade of blue, so
    // the colour in the middle tells which one is in front.
    std::string row;
    for (int index = 0; index < Count; ++index)
        row += fmt::format("<Image name='P{}' color='#0000{:02x}' size='900' pos='0 {}'/>", index, index + 1, index);
    Show("<Camera/>");
    Show("<Node>" + row + "<Image name='Walker' color='#ff0000' size='900' pos='0 20'/></Node>");
    const auto frontColour = [&] {
        // The order is worked out when a frame runs, so each move needs a step before the colour
        // is read.
        engine.Step(1.0f / 60);
        return ColorAt(Screen::GetSize() / 2);
    };
    EXPECT_EQ(frontColour(), 0x000001u);
    // Half a unit at a time, the walker passes the images one by one. Red first shows at 0, where
    // it ties with P0 and wins by coming later in the tree.
    for (float y = 20; y >= -2; y -= 0.5f) {
        Find("Walker").SetLocalPosition({0, y});
        // Of equals, the later in the tree is in front.
        EXPECT_EQ(frontColour(), y <= 0 ? 0xff0000u : 0x000001u) << y;
    }
    Find("Walker").SetLocalPosition({0, 5});
    EXPECT_EQ(frontColour(), 0x000001u);
    // Turns the whole row round in one frame: P11 is now lowest, at height 1, and shows 12. The
    // walker at 5 stays hidden until it goes to 0.5.
    for (int index = 0; index < Count; ++index)
        Find(fmt::format("P{}", index)).SetLocalPosition({0, static_cast<float>(Count - index)});
    EXPECT_EQ(frontColour(), static_cast<uint32_t>(Count));
    Find("Walker").SetLocalPosition({0, 0.5f});
    EXPECT_EQ(frontColour(), 0xff0000u);
    Find("Walker").SetActive(false);
    EXPECT_EQ(frontColour(), static_cast<uint32_t>(Count));
}

TEST_F(Stage, QueriesFindTheNearestRunningBoxOfTheirLayer) {
    Show(R"(<Node>
        <BoxCollider name="Near" layer="Tap" pos="0 0" box="-1 0 1 3"/>
        <BoxCollider name="Far" layer="Tap" pos="0 2" box="-1 0 1 3"/>
        <BoxCollider name="Mirrored" layer="Tap" pos="5 0" scale="-2 1" box="0 0 1 1"/>
        <BoxCollider name="Other" layer="Car" pos="0 -1" box="-9 0 9 9"/>
    </Node>)");
    const auto name = [](const BoxCollider* found) { return found ? found->GetNode().GetName() : ""; };

    // Near reaches from 0 to 3 and Far from 2 to 5, so both hold this point. Other holds it as
    // well but is on another layer.
    EXPECT_EQ(name(BoxCollider::FindAt({0, 2.5f}, "Tap")), "Near");
    // A scale of -2 turns the box from 0 to 1 into 3 to 5 across, so 3.5 is inside and 5.5 is not.
    EXPECT_EQ(name(BoxCollider::FindAt({3.5f, 0.5f}, "Tap")), "Mirrored");
    EXPECT_EQ(name(BoxCollider::FindAt({5.5f, 0.5f}, "Tap")), "");

    EXPECT_EQ(name(BoxCollider::CastRay({-3, 0.5f}, {5, 0}, 20, "Tap")), "Near");
    // Near begins 2 units from the ray's start. The limit of 1.9 falls short of it, which shows
    // that a direction of length 5 doesn't stretch the limit.
    EXPECT_EQ(name(BoxCollider::CastRay({-3, 0.5f}, {5, 0}, 1.9f, "Tap")), "");
    EXPECT_EQ(name(BoxCollider::CastRay({-3, 0.5f}, {-1, 0}, 20, "Tap")), "");
    // The ray starts inside Near, which is passed over for the next box ahead.
    EXPECT_EQ(name(BoxCollider::CastRay({0, 0.5f}, {1, 0}, 20, "Tap")), "Mirrored");

    Find("Near").SetActive(false);
    EXPECT_EQ(name(BoxCollider::FindAt({0, 2.5f}, "Tap")), "Far");
}

TEST_F(Stage, EveryEnterOfATriggerHasOneExit) {
    Show(R"(<Node>
        <BoxTrigger name="Door" watches="People"/>
        <BoxCollider name="Visitor" layer="People" pos="5 0"/>
        <BoxCollider layer="Car"/>
    </Node>)");
    BoxTrigger& door = Find<BoxTrigger>("Door");
    Node& visitor = Find("Visitor");
    std::string heard;
    door.OnEnter.Add(&door, [&](BoxCollider&) { heard += "("; });
    door.OnExit.Add(&door, [&](BoxCollider*) { heard += ")"; });
    const auto after = [&](auto act) {
        act();
        Step(3);
        // Hands over what was heard and empties it, so each expectation sees only the events of
        // its own step.
        return std::exchange(heard, "");
    };

    EXPECT_EQ(after([&] { visitor.SetPosition({0.5f, 0}); }), "(");
    EXPECT_EQ(after([&] { visitor.SetPosition({2, 0}); }), ")");
    EXPECT_EQ(after([&] { visitor.SetPosition({0, 0}); }), "(");
    // Switching the door off must end the visit, and switching it on with the visitor still inside
    // begins a new one. Destroying the visitor ends that one too, so no enter is left without its
    // exit.
    EXPECT_EQ(after([&] { door.SetActive(false); }), ")");
    EXPECT_EQ(after([&] { door.SetActive(true); }), "(");
    EXPECT_EQ(after([&] { visitor.Destroy(); }), ")");
}

TEST_F(Stage, AnAgentWalksAtItsSpeedLandsExactlyAndFollows) {
    Show("<Node><PathAgent name='Walker' maxSpeed='2' pos='1 0'/><Node name='Friend' pos='9 9'/></Node>");
    PathAgent& agent = Find<PathAgent>("Walker");
    const Node& walker = agent.GetNode();
    EXPECT_EQ(walker.GetPosition(), Vec3(1, 0));

    const Vec3 goal{4, 4, 30};
    agent.SetDestination(goal);
    Step(60);
    // The goal is 5 units away in the plane. One second, 60 steps, at speed 2 covers 2 of them:
    // (1, 0) plus (1.2, 1.6). The goal's depth of 30 must not slow the walk.
    EXPECT_LT(Distance(walker.GetPosition().XY(), {2.2f, 1.6f}), 0.001f);
    // The walk takes 150 steps in all, so 151 are enough to arrive; the place must then equal the
    // goal exactly, its depth included.
    Step(91);
    EXPECT_EQ(walker.GetPosition(), goal);

    agent.Follow(&Find("Friend"));
    agent.SetCanMove(false);
    Find("Friend").SetPosition({5, 4});
    // The friend is 1 unit away, which takes 30 steps, so 40 would have been enough had the agent
    // been allowed to move.
    Step(40);
    EXPECT_EQ(walker.GetPosition(), goal);
    agent.SetCanMove(true);
    Step(40);
    EXPECT_EQ(walker.GetPosition(), Vec3(5, 4));
}

} // namespace
} // namespace tillside
