/*
 * Checks skeletons, clips and particles by what they show and report. Each test builds a scene
 * from XML, moves time on by hand, and then compares pixels, positions or the texts of events.
 * Reading a colour at a place in the world goes through the current camera, so such scenes hold
 * one. Listeners of different events write into one string, which therefore keeps the order
 * between them; taking it empties it, so that each check sees only what came since the last.
 */
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/effects/clip_player.h"
#include "engine/effects/particles.h"
#include "engine/graphics/display.h"
#include "engine/graphics/screen.h"
#include "engine/skeleton/skeleton.h"
#include "engine/stage/camera.h"
#include "engine/stage/world_sprite.h"
#include "engine/storage/files.h"
#include "support/engine/engine_test.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace tillside {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Animation : public EngineTest {
protected:
    Skeleton& ShowFlag() {
        return *Show("<Node><Camera/><Skeleton data='fixture_flag'/></Node>").FindBelow<Skeleton>();
    }
    static uint32_t ColorInWorld(Vec2 place) { return ColorAt(Camera::Current()->ToScreen(place)); }

    void Listen(Event<const std::string&>& event, const char* label) {
        // The label is kept as a bare pointer, so it must outlive the subscription, as a string
        // literal does.
        event.Add(&engine, [this, label](const std::string& name) { _heard += fmt::format("{}:{} ", label, name); });
    }
    std::string TakeHeard() { return std::exchange(_heard, ""); }

private:
    std::string _heard;
};

TEST_F(Animation, ASkeletonShowsItsSkinAndAttachmentsWhereItsBonesAre) {
    Skeleton& flag = ShowFlag();
    // The background's colour is read from a place clear of the flag, so that no check depends on
    // what it is.
    const uint32_t nothing = ColorInWorld({-5, -5});
    EXPECT_EQ(ColorInWorld({2, 0}), 0xff0000u);

    flag.SetSkin("green");
    flag.Play("raise", false);
    // Raising turns the flag from along x to along y, so what showed at (2, 0) now shows at (0,
    // 2).
    RunFor(0.8f);
    EXPECT_EQ(ColorInWorld({0, 2}), 0x00ff00u);
    EXPECT_EQ(ColorInWorld({2, 0}), nothing);

    flag.SetAttachment("flag", "blue");
    // An unknown slot is passed over and an unknown skin throws, and neither changes what shows.
    // An unknown attachment, further down, empties its slot instead.
    flag.SetAttachment("no such slot", "default");
    EXPECT_THROW(flag.SetSkin("tartan"), Error);
    EXPECT_EQ(ColorInWorld({0, 2}), 0x0000ffu);
    flag.SetAttachment("flag", "no such attachment");
    EXPECT_EQ(ColorInWorld({0, 2}), nothing);

    // Setting even the same data again drops the pose, the skin and the emptied slot: the flag is
    // red and along x once more. The scale of -1 then takes (2, 0) to (-2, 0).
    flag.SetData(flag.GetData());
    flag.GetNode().SetScale({-1, 1, 1});
    EXPECT_EQ(ColorInWorld({-2, 0}), 0xff0000u);
}

TEST_F(Animation, AFigureAndASpriteAtRestAreDrawnAgainAsTheyWereUntilTheyChange) {
    // Each change is made after both have been drawn and kept, and must then look as the same change does when it is
    // made before they are first drawn.
    constexpr std::string_view Scene = "<Node><Camera/><Skeleton name='Flag' data='fixture_flag' pos='1 0'/>"
                                       "<WorldSprite name='Ground' sprite='ground#ffffff' pos='-2 -2'/></Node>";
    struct Case {
        std::string_view Change;
        // Runs twice for each case, on a scene already drawn and on a new one, so it must lead to
        // the same end from both.
        std::function<void(Skeleton&, WorldSprite&)> Make;
    };
    const Case cases[] = {
        {"reskinned", [](Skeleton& flag, WorldSprite&) { flag.SetSkin("green"); }},
        {"dressed", [](Skeleton& flag, WorldSprite&) { flag.SetAttachment("flag", "blue"); }},
        {"tinted", [](Skeleton& flag, WorldSprite&) { flag.SetColor({1, 1, 1, 0.5f}); }},
        {"moved", [](Skeleton& flag, WorldSprite&) { flag.GetNode().SetPosition({2, 1, 0}); }},
        {"raised",
         [this](Skeleton& flag, WorldSprite&) {
             flag.Play("raise", false);
             RunFor(1);
         }},
        {"mirrored", [](Skeleton&, WorldSprite& ground) { ground.SetMirrored(true); }},
        {"greyed", [](Skeleton&, WorldSprite& ground) { ground.SetGrey(true); }},
        {"repainted", [](Skeleton&, WorldSprite& ground) { ground.SetSprite(Sprite::Get("ground#00ff00")); }},
    };
    for (const auto& [change, make] : cases) {
        Node& kept = Show(Scene);
        DrawSettled();
        make(Find<Skeleton>("Flag"), Find<WorldSprite>("Ground"));
        Step();
        const auto changed = DrawSettled();
        // The second scene has the same names and places, so the first must be out of the way
        // before it is shown and searched.
        kept.SetActive(false);
        Node& anew = Show(Scene);
        make(Find<Skeleton>("Flag"), Find<WorldSprite>("Ground"));
        EXPECT_TRUE(changed == DrawSettled()) << change;
        anew.SetActive(false);
    }
}

TEST_F(Animation, TheWorldLeavesOutAFigureThatAScreenHidesWhole) {
    const auto pixelsDrawn = [&](std::string_view front) {
        Node& root =
            Show(fmt::format("<Node><Camera/><Skeleton data='fixture_flag'/><Canvas>{}</Canvas></Node>", front));
        engine.Draw();
        const int64_t pixels = engine.GetDisplay().GetStatistics().Pixels;
        root.SetActive(false);
        return pixels;
    };
    const int64_t figure = pixelsDrawn("");
    const int64_t seeThrough = pixelsDrawn("<Image size='4000' color='#ff0000'/>");
    ASSERT_GT(figure, 0);
    // Behind a see-through front the figure is still filled, behind an opaque one it is not. If
    // the figure took 300 pixels and the front 10000, the counts would be 10300 and 10000. With a
    // figure of 0 the two would agree without proving anything, hence the assertion before.
    EXPECT_EQ(pixelsDrawn("<Image size='4000' color='#ff0000' opaque='true'/>"), seeThrough - figure);
}

TEST_F(Animation, OnACanvasASkeletonIsMeasuredInCanvasUnitsAndFadesWithItsGroup) {
    Show("<Canvas><CanvasGroup name='Group'><Skeleton data='fixture_flag'/></CanvasGroup></Canvas>");
    // Canvas units become pixels by the canvas scale, counted from the middle of the screen.
    const Vec2 tip = Screen::GetSize() / 2 + Vec2{200, 0} * Screen::GetCanvasScale();
    EXPECT_EQ(ColorAt(tip), 0xff0000u);

    Find<CanvasGroup>("Group").SetAlpha(0.5f);
    EXPECT_NE(ColorAt(tip), 0xff0000u);
}

TEST_F(Animation, ASkeletonReportsEveryLoopAndChangeWithoutBeingDrawn) {
    Skeleton& flag = ShowFlag();
    Listen(flag.OnStart, "start");
    Listen(flag.OnInterrupt, "interrupt");
    Listen(flag.OnEnd, "end");
    Listen(flag.OnDispose, "dispose");
    Listen(flag.OnComplete, "complete");
    Listen(flag.OnEvent, "event");

    flag.Play("flap");
    // One long step passes the end of the loop twice, and each event and completion on the way is
    // still reported, in order.
    engine.Step(0.3f);
    EXPECT_EQ(TakeHeard(), "start:flap event:snap complete:flap event:snap complete:flap event:snap ");

    // A name that isn't found gives false and leaves the playing animation alone: it is "raise"
    // that interrupts "flap" below.
    EXPECT_FALSE(flag.Play("no such animation"));
    flag.Play("raise", false);
    RunFor(2);
    EXPECT_EQ(TakeHeard(), "interrupt:flap end:flap dispose:flap start:raise complete:raise ");

    // New data ends and disposes of what played, but nothing takes its place, so neither an
    // interrupt nor a start is heard.
    flag.SetData(SkeletonData::Get("box"));
    EXPECT_EQ(TakeHeard(), "end:raise dispose:raise ");
}

TEST_F(Animation, AFaultySkeletonNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Slot name='a' bone='rot'/>", "no bone \"rot\""},
        {"<Slot name='a' bone='root' sprite='no_such_art'/>", "no sprite"},
        {"<Slot name='a' bone='root' sprite='ground{dye}'/>", "no value \"dye\""},
        {"<Bone name='root'/>", "a name of its own"},
        {"<Skin name='a' extends='b'/>", "no skin \"b\""},
        {"<Skin name='a' hair='x'/><Skin name='b' extends='a' hare='y'/>", "no value \"hare\""},
        {"<Animation name='a'><Track target='root' x='1:0 0:1'/></Animation>", "back in time"},
        {"<Animation name='a'><Track target='root' turn='0:1'/></Animation>", "no field \"turn\""},
        {"<Animation name='a' length='1'><Event time='2' name='late'/></Animation>", "beyond the length"},
    };
    Skeleton& skeleton = ShowFlag();
    const TemporaryFolder folder;
    int files = 0;
    for (const auto& [line, problem] : cases) {
        const std::string name = fmt::format("faulty{}", ++files);
        WriteFileAtomically(folder.PathOf("skeletons/" + name + ".xml"),
                            fmt::format("<Skeleton bounds='0 0 1 1'><Bone name='root'/>\n{}</Skeleton>", line));
        Assets::Current().AddRoot(folder.GetPath());
        EXPECT_THAT([&] { skeleton.SetData(SkeletonData::Get(name)); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(name + ".xml:2"), HasSubstr(problem))));
    }
}

TEST_F(Animation, AClipWritesOnlyItsTracksAndEndsOnItsLastKey) {
    ClipPlayer& player =
        *Show("<ClipPlayer clip='fixture_slide'><WorldSprite name='Leaf' pos='0 7'/></ClipPlayer>").Get<ClipPlayer>();
    const Node& leaf = Find("Leaf");
    Listen(player.OnEvent, "event");
    Listen(player.OnComplete, "complete");

    player.Play();
    engine.Step(0.25f);
    // Between its events a clip poses for the drawing.
    EXPECT_EQ(leaf.GetPosition(), Vec3(0, 7));
    engine.Draw();
    EXPECT_EQ(leaf.GetPosition(), Vec3(1, 7));
    // Well past the end, the leaf holds the last key, x at 4 and clear. Its y of 7 has no track
    // and stays as the scene set it.
    RunFor(2);
    EXPECT_EQ(leaf.GetPosition(), Vec3(4, 7));
    EXPECT_EQ(leaf.Get<Graphic>()->GetAlpha(), 0);
    EXPECT_EQ(TakeHeard(), "event:half complete:fixture_slide ");

    player.Rewind();
    EXPECT_EQ(leaf.Get<Graphic>()->GetAlpha(), 1);

    // Stopping from within the event leaves the leaf as it was at that event, at x 2, and no
    // completion follows.
    player.OnEvent.Add(&player, [&](const std::string&) { player.Stop(); });
    player.Play();
    RunFor(2);
    EXPECT_EQ(leaf.GetPosition(), Vec3(2, 7));
    EXPECT_EQ(TakeHeard(), "event:half ");
}

TEST_F(Animation, ParticlesBurstFlowAndDieWithoutTouchingTheGamesRandomness) {
    // A copy, not a reference: both give the same next number only if the particles drew none from
    // the game's source, although their speeds vary.
    RandomSource untouched = RandomSource::Current();
    Particles& particles =
        *Show("<Particles burst='5' rate='8' duration='0.5' life='2' speed='1 9'/>").Get<Particles>();
    EXPECT_FALSE(particles.IsPlaying());

    particles.Play();
    // After one second there are the 5 of the burst and 8 x 0.5 = 4 of the flow, 9 in all, since
    // none has reached its life of 2 seconds. The last is made by 0.5 seconds and gone by 2.5,
    // before the 3 seconds that have passed at the end.
    for (int step = 0; step < 4; ++step)
        engine.Step(0.25f);
    EXPECT_EQ(particles.GetCount(), 9);
    RunFor(2);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(RandomSource::Current().Next(), untouched.Next());
}

TEST_F(Animation, TrailingParticlesStayWhereTheyWereMade) {
    Show(R"(<Node><Camera/>
        <Particles name="Smoke" color="#ff0000" burst="1" life="9" scale="-2 2" trails="true" playOnEnable="true"/>
    </Node>)");
    // Only the node moves. The particle was made at the origin, and must still be found there.
    Find("Smoke").SetPosition({3, 1});
    Step();
    EXPECT_EQ(ColorInWorld({0, 0}), 0xff0000u);
}

} // namespace
} // namespace tillside
