/*
 * Tries the small views of the world one at a time in a bare scene, without a running game. A test
 * binds a pool and its factory in the fixture's container, spawns a view, moves time on and checks
 * its place, look and return to the pool. Time has two sources here: RunFor advances the
 * animations, while InvokeSystem::Tick fires the delayed calls that end an effect. Views that
 * follow a target move when Tick is called on them or on their factory.
 */
#include "core/resources/game_resources.h"
#include "core/state/invoke_system.h"
#include "support/engine/engine_test.h"
#include "world/views/bubbles/character_text_bubble.h"
#include "world/views/bubbles/emotion_bubble.h"
#include "world/views/door_view.h"
#include "world/views/effects/change_progress_blind.h"
#include "world/views/effects/upgrade_fx.h"
#include "world/views/visual_view.h"
#include "world/views/world_text.h"

namespace tillside {
namespace {

class Views : public EngineTest {
protected:
    // The members below are initialized before this body runs, so the scene and the container
    // already exist when the canvas is looked up.
    Views() {
        scope.BindComponent(Find<WorldSpaceCanvas>("WorldSpaceCanvas"));
        scope.BindSelf<GameResources>();
    }

    template <class Factory, class View>
    Factory& Bind(const std::string& templateName) {
        // The pool is bound ahead of the factory that takes its views from it, and Build comes
        // after both.
        scope.BindSelf<ViewPool<View>>(1, templateName, "Pool");
        Factory& factory = scope.BindSelf<Factory>();
        scope.Build();
        return factory;
    }
    static bool IsAt(const Component& view, Vec3 position) {
        return Distance(view.GetNode().GetPosition(), position) < 0.001f;
    }

    // Declared first because members are initialized in this order: the two nodes are looked up in
    // this scene, and the container takes its address.
    Node& root = Show(R"(
        <Node>
          <Node name="Plain" pos="1 2"/>
          <Node name="Anchored" pos="3 4">
            <Add.CustomEmotionBubbleAnchor anchor="0 2"/>
            <Add.CustomFXAnchor><Set.anchors fxType="SoftCashFx" position="0 1" scale="2 2 2"/></Add.CustomFXAnchor>
            <Add.RoomUpgradeEffectCustomParams extent="4 2 6"/>
          </Node>
          <WorldSpaceCanvas scale="0.01"><Add.Canvas space="World"/></WorldSpaceCanvas>
        </Node>)");
    Node& plain = Find("Plain");
    Node& anchored = Find("Anchored");
    Container scope{nullptr, &root};
};

TEST_F(Views, ATextRisesFadesAndStartsAfreshWhenReused) {
    auto& texts = Bind<WorldTextFactory, WorldTextView>("WorldTextView");
    texts.SpawnText("+5", plain);
    WorldTextView* view = texts.GetLiveViews().front();
    const Text& text = *view->GetNode().FindBelow<Text>();
    // The template rises 1 in 1.2 s and fades over the second half, both at an even pace.
    RunFor(0.6f);
    // The text starts at the node's height of 2. After 0.6 of 1.2 seconds it has risen by half, to
    // 2.5, and the fade is just about to begin.
    EXPECT_NEAR(view->GetNode().GetPosition().Y, 2.5f, 0.03f);
    EXPECT_NEAR(text.GetAlpha(), 1, 0.06f);
    RunFor(0.3f);
    // At 0.9 seconds three quarters of the rise are done, 2.75, and half of the fade, which runs
    // from 0.6 to 1.2.
    EXPECT_NEAR(view->GetNode().GetPosition().Y, 2.75f, 0.03f);
    EXPECT_NEAR(text.GetAlpha(), 0.5f, 0.06f);
    ASSERT_TRUE(RunUntil([&] { return texts.GetLiveViews().empty(); }, 1));

    texts.SpawnText("+6", plain);
    // Getting the same view back proves the reuse; its place and alpha must show no trace of the
    // first showing.
    ASSERT_EQ(texts.GetLiveViews().front(), view);
    EXPECT_TRUE(IsAt(*view, {1, 2}));
    EXPECT_EQ(text.GetAlpha(), 1);
}

TEST_F(Views, EachEffectSitsAtItsAnchorForItsOwnTwoSeconds) {
    auto& effects = Bind<CashFxFactory, CashFx>("CashFx");
    CashFx& first = effects.Spawn(anchored);
    // The node's position of 3, 4 plus the anchor's offset of 0, 1, with the scale also taken from
    // the anchor.
    EXPECT_TRUE(IsAt(first, {3, 5}));
    EXPECT_EQ(first.GetNode().GetScale().X, 2);
    InvokeSystem::Tick(1);
    CashFx& second = effects.Spawn(plain);
    // The first effect is now 2.1 seconds old and gone, the second is 1.1 seconds old and stays.
    // One timer for both would have kept or ended them together.
    InvokeSystem::Tick(1.1f);
    EXPECT_EQ(effects.GetLiveViews(), std::vector{&second});

    // One that was returned early gets its full time again.
    effects.Remove(&second);
    // Returning an effect a second time must do no harm, such as putting it into the pool twice.
    effects.Remove(&second);
    effects.Spawn(plain);
    // The early return left 0.9 seconds on the old timer. If that still ran, it would end the new
    // showing within these 1.5 seconds.
    InvokeSystem::Tick(1.5f);
    EXPECT_EQ(effects.GetLiveViews().size(), 1u);
}

TEST_F(Views, AnUpgradeEffectTakesItsTargetsSizeForOneShowing) {
    auto& effects = Bind<UpgradeRoomFxFactory, UpgradeRoomFX>("UpgradeRoomFX");
    const Particles& flash = *effects.Spawn(anchored).GetNode().FindBelow<Particles>();
    // The target's extent of 4 by 2 becomes 200 by 100, which is 50 for each unit.
    EXPECT_EQ(flash.GetStartSize(), (Vec2{200, 100}));
    InvokeSystem::Tick(3);
    effects.Spawn(plain);
    // The plain node has no size of its own to give, so the flash must be back at the template's
    // 150 by 150, not at the last target's size.
    EXPECT_EQ(flash.GetStartSize(), (Vec2{150, 150}));
}

TEST_F(Views, MoneyOfAnotherKindIsForOneShowing) {
    auto& effects = Bind<MoneyFxFactory, MoneyFx>("MoneyFx");
    effects.SpawnWithDifferentMat(plain, Sprite::Get("hard"));
    const Particles& coins = *effects.GetLiveViews().front()->GetNode().FindBelow<Particles>();
    EXPECT_EQ(coins.GetSprite(), Sprite::Get("hard"));
    // Three seconds are enough to return the effect, so the next spawn reuses these particles and
    // has to put the usual sprite back.
    InvokeSystem::Tick(3);
    effects.Spawn(plain);
    EXPECT_EQ(coins.GetSprite(), Sprite::Get("soft"));
}

TEST_F(Views, EffectsThatFollowDoSoUntilTheyAreLetGo) {
    auto& effects = Bind<StreetManFxFactory, StreetManFx>("StreetManFx");
    StreetManFx& dust = effects.Spawn(plain);
    auto& glow =
        *Show("<CharacterLevelUpFx baseScale='2 2 2'><Particles sprite='glow' burst='1'/></CharacterLevelUpFx>")
             .Get<CharacterLevelUpFx>();
    glow.ShowWithFollow(plain);

    plain.SetPosition({7, 7});
    // Moving the target isn't enough: the followers take over its position when they are ticked.
    effects.Tick(0);
    glow.Tick();
    EXPECT_TRUE(IsAt(dust, {7, 7}) && IsAt(glow, {7, 7}));
    EXPECT_EQ(glow.GetNode().GetScale().X, 2);

    glow.ResetFollowParent();
    plain.SetPosition({8, 8});
    glow.Tick();
    // Once let go, the glow stays at the last place it followed to.
    EXPECT_TRUE(IsAt(glow, {7, 7}));

    // Neither time nor its own Remove returns it, until its owner says how.
    InvokeSystem::Tick(5);
    dust.Remove();
    EXPECT_EQ(effects.GetLiveViews().size(), 1u);
    // The owner's callback does the actual return through the factory. Without it the Remove above
    // left the effect live.
    dust.SetCallback({&effects, [&](StreetManFx& done) { effects.Remove(&done); }});
    dust.Remove();
    EXPECT_TRUE(effects.GetLiveViews().empty());
}

TEST_F(Views, ABarFlashesAndSparksAtTheEdgeOfItsFill) {
    Show(R"(<Canvas><Image name="Bar" size="400 40" color="#00ff00">
        <Add.ChangeProgressBlind/><Particles name="Sparks" sprite="sparkle" burst="3"/>
    </Image></Canvas>)");
    Image& bar = Find<Image>("Bar");
    // The colour is noted before the flash turns the bar white, to compare with once the flash is
    // over.
    const Color rest = bar.GetColor();
    auto& flash = Find<ChangeProgressBlind>("Bar");
    flash.Init();
    bar.SetFill(0.75f);
    flash.Play();
    EXPECT_EQ(bar.GetColor(), Color::White());
    Step();
    EXPECT_GT(Find<Particles>("Sparks").GetCount(), 0);
    const Rect whole = bar.GetNode().GetWorldRect();
    // The sparks sit where the fill ends: on a bar 400 wide, a fill of 0.75 puts them 300 from its
    // left edge.
    EXPECT_NEAR(Find("Sparks").GetPosition().X, whole.Min.X + whole.Width() * 0.75f, 0.5f);
    RunFor(0.6f);
    EXPECT_EQ(bar.GetColor(), rest);
}

TEST_F(Views, SpeechFitsItsTextFollowsAndEnds) {
    auto& bubbles = Bind<CharacterTextBubbleFactory, CharacterTextBubbleView>("CharacterTextBubbleView");
    CharacterTextBubbleView& bubble = bubbles.Spawn("Hi", anchored);
    // The background follows the width of the text, with 10 added as a margin.
    EXPECT_FLOAT_EQ(bubble.GetNode().FindNode("Background")->GetSize().X,
                    bubble.GetNode().FindBelow<Text>()->GetPreferredWidth() + 10);
    anchored.SetPosition({5, 5});
    bubbles.Tick(0);
    // The bubble keeps the anchor's offset of 0, 2 from the moved node: 5, 5 becomes 5, 7.
    EXPECT_TRUE(IsAt(bubble, {5, 7}));
    InvokeSystem::Tick(5.1f);
    EXPECT_TRUE(bubbles.GetLiveViews().empty());
}

TEST_F(Views, AnEmotionPopsUpAndFollowsOnlySideways) {
    EmotionBubbleView& bubble =
        Bind<EmotionsBubbleFactory, EmotionBubbleView>("EmotionBubbleView").Spawn("heart", plain);
    int popped = 0;
    bubble.OnSpawnAnimationFinish.Add(&bubble, [&] { ++popped; });
    RunFor(1);
    EXPECT_EQ(popped, 1);
    plain.SetPosition({6, 9});
    bubble.Tick();
    // X follows the node to 6, but Y stays at the 2 where the bubble was spawned, although the
    // node has gone up to 9.
    EXPECT_TRUE(IsAt(bubble, {6, 2}));

    bubble.Hide();
    EXPECT_TRUE(bubble.IsActive()) << "its owner has set no callback";
}

TEST_F(Views, ADoorClosesBehindTheLastToLeave) {
    Show(R"(<Node>
              <DoorView name="Door" animPrefix="shop_door_">
                <Add.ClipPlayer/><Add.BoxTrigger watches="People"/><Node name="Leaf"/>
              </DoorView>
              <BoxCollider name="First" layer="People"/>
              <BoxCollider name="Second" layer="People"/>
            </Node>)");
    // Both people start inside the trigger. In the second round the first has already left, and
    // the leaf must still be drawn aside for the one who remains.
    for (const char* leaver : {"First", "Second"}) {
        RunFor(1);
        EXPECT_LT(Find("Leaf").GetScale().X, 0.5f);
        Find(leaver).SetPosition({9, 9});
    }
    RunFor(1);
    EXPECT_EQ(Find("Leaf").GetScale().X, 1);
}

TEST_F(Views, ALookThatDoesNotFitFallsBackToTheNearest) {
    Show(R"(<Node>
              <VisualView name="Car">
                <Add.WorldSprite/>
                <Set.configs vehicleType="EnvironmentCar" iD="1" picture="car_1"/>
                <Set.configs vehicleType="EnvironmentCar" iD="2" picture="car_2"/>
              </VisualView>
              <VisualView name="Nothing"/>
            </Node>)");
    auto& view = Find<VisualView>("Car");
    const auto& sprite = Find<WorldSprite>("Car");
    view.Init();
    // With two looks the valid indices are 0 and 1, so 5 ends at the last look and -1 at the
    // first.
    for (const auto& [index, name] : {std::pair{5, "car_2"}, std::pair{-1, "car_1"}}) {
        view.Show(index);
        EXPECT_EQ(sprite.GetSprite(), Sprite::Get(name));
    }
    view.SmoothHide(VehicleType::EnvironmentCar, 0.5f);
    RunFor(1);
    EXPECT_EQ(sprite.GetAlpha(), 0);

    // No look has the id 7, so the picture falls back to the second one while the config, which
    // needs an exact match, is null. Showing also undoes the fade of the hiding before.
    view.Show(VehicleType::EnvironmentCar, 7);
    EXPECT_EQ(sprite.GetSprite(), Sprite::Get("car_2"));
    EXPECT_EQ(view.GetConfig(), nullptr);
    EXPECT_EQ(sprite.GetAlpha(), 1);

    // A view without any looks has nothing to fall back to and switches its node off.
    Find<VisualView>("Nothing").Show(0);
    EXPECT_FALSE(Find("Nothing").IsActive());
}

} // namespace
} // namespace tillside
