/*
 * Plays the real game and checks how touches move, zoom and focus the level's camera, and when a
 * touch counts as a click. Touch puts a test field with one large tappable box into the running
 * level and counts the clicks on it. Its tests aim by world distance from the middle of the view,
 * then read the camera's position and size back. The final test uses a level as it is and pans
 * across it to see that a name stays clear of the HUD.
 */
#include "core/loading/level_system.h"
#include "engine/scene/templates.h"
#include "support/play.h"
#include "ui/buttons/base_button.h"
#include "world/map/camera/game_camera.h"
#include "world/map/input/button_collider.h"
#include "world/map/input/input_system.h"

namespace tillside {
namespace {

// A level's camera and a tappable box, in a wide field that has nothing else to hit.
class Touch : public Play, public Object {
protected:
    // The game must have started before there is a scene root to add to. InitSceneObjects comes
    // after the field is in place, because the tests count on its centre of 500, its bounds of 30
    // either way and its sizes from 6 to 14.
    void SetUp() override {
        game.Start(Offline());
        Node& field = game.Get<LevelSystem>().GetSceneRoot()->Instantiate(Templates::Current().FromText(R"(
            <LevelViewConfig defaultPos="500 0" zoomCamOnStartLevel="false">
              <Set.cameraMobileScaleConfig minCamSize="6" defaultCamSize="10" maxCamSize="14"/>
              <Node name="BoundsMin" pos="498 -30"/>
              <Node name="BoundsMax" pos="502 30"/>
              <TapArea name="Box" pos="500 0" box="-5 -40 5 40" layer="ModelSelection2"/>
            </LevelViewConfig>)"));
        field.SetSiblingIndex(0);
        Cam().InitSceneObjects();
        game.Find<ButtonCollider>("Box").OnClick.Add(this, [this] { ++clicks; });
    }

    GameCamera& Cam() { return game.Get<GameCamera>(); }
    float CameraY() { return Cam().GetNode().GetPosition().Y; }
    float Size() { return Cam().GetEngineCam().GetSize(); }
    // The pixel that is so many world units above the middle of the view.
    Vec2 Above(float units) { return Cam().GetEngineCam().ToScreen(Cam().GetNode().GetPosition() + Vec3(0, units)); }

    int clicks = 0;
};

TEST_F(Touch, TheGroundStaysUnderTheFinger) {
    const Vec2 to = Above(3);
    game.Press(Above(0));
    game.MoveTo(to, 20);
    // Holding still before the release takes the speed out of the drag, so no glide follows. The
    // finger went up by 3 units, hence the camera went down by 3.
    game.RunFor(0.5f);
    game.Release();
    game.RunFor(1);
    EXPECT_NEAR(CameraY(), -3, 0.02f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touch, AFlingGlidesOnAndStopsInsideTheBounds) {
    game.Drag(Above(-1), Above(1), 8);
    const float released = CameraY();
    game.RunFor(2);
    const float rested = CameraY();
    // The glide must carry the camera more than one unit beyond the point of release.
    EXPECT_LT(rested, released - 1);
    game.RunFor(1);
    // An exact comparison, since a camera that has come to rest must not creep.
    EXPECT_EQ(CameraY(), rested);

    for (int fling = 0; fling < 4; ++fling) {
        game.Drag(Above(-3), Above(3), 4);
        game.RunFor(2);
    }
    // Four strong flings would go far beyond the lower bound of -30, so the camera has to end
    // between -30 and -29.
    EXPECT_NEAR(CameraY(), -29.5f, 0.5f);
}

TEST_F(Touch, OnlyAShortStillPressClicks) {
    game.Tap(Above(0));
    EXPECT_EQ(clicks, 1);
    // A quarter of a second is already too long for a click.
    game.Hold(Above(0), 0.25f);
    EXPECT_EQ(clicks, 1);

    // Four quick steps leave the camera gliding when the finger lifts.
    game.Drag(Above(-1), Above(1), 4);
    game.Tap(Above(0));
    EXPECT_EQ(clicks, 1) << "a tap during a fling only stops it";
    game.Tap(Above(0));
    EXPECT_EQ(clicks, 2);
}

// A mouse that jumps and clicks in one frame leaves the button that it rested on, under the closed window.
TEST_F(Touch, TheFirstClickAfterAWindowClosesActs) {
    game.Click(game.PixelOf(game.Find("MainWindow/Store")));
    game.WaitFor("StoreWindow");
    game.Click(game.PixelOf(game.Find("StoreWindow/Close")));
    game.WaitUntilGone("StoreWindow");
    game.RunFor(4);
    ASSERT_TRUE(BaseButton::IsOver()) << "the pointer should rest on a button of the screen";
    game.Click(Above(0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touch, BlocksHoldUntilTheyAreLifted) {
    auto& input = game.Get<InputSystem>();
    input.BlockAll();
    game.Tap(Above(0));
    game.Drag(Above(0), Above(2));
    game.Pinch(100);
    // Neither the tap, the drag nor the pinch got through: no click, no movement and the default
    // size of 10.
    EXPECT_EQ(std::tuple(clicks, CameraY(), Size()), std::tuple(0, 0.0f, 10.0f));

    // An allowed view gets one click past the block of the colliders.
    input.UnblockInput();
    auto& box = game.Find<ButtonCollider>("Box");
    // The box is made its own view, which is what the allowed view is compared with.
    box.Init(box);
    ButtonCollider::BlockAll();
    ButtonCollider::SetAllowedView(&box);
    game.Tap(Above(0));
    game.Tap(Above(0));
    // The first tap uses the permission up, and the second is blocked again.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touch, APinchZoomsWithinTheLimits) {
    // Each pinch goes on from the last size. A hundred pixels take 0.6 off 10, or 0.006 a pixel,
    // so 5000 pixels would change it by 30 and are held at 6 and then at 14.
    for (const auto& [pixels, size] : {std::pair(100.0f, 9.4f), {5000.0f, 6.0f}, {-5000.0f, 14.0f}}) {
        game.Pinch(pixels);
        EXPECT_NEAR(Size(), size, 0.001f);
    }
}

TEST_F(Touch, ACloseUpComesBackAndOnlyThenFreesTheTouch) {
    int announced = 0;
    Cam().OnCamFocused.Add(this, [&] { ++announced; });
    Cam().FocusWithScale({500, 5}, 7, FocusEnd::Announce, 1);
    game.RunFor(1);
    game.Tap(Above(0));
    // The close-up still holds after a second, so the tap is ignored and nothing has been
    // announced.
    EXPECT_EQ(std::tuple(Size(), clicks, announced), std::tuple(7.0f, 0, 0));

    game.RunFor(2);
    game.Tap(Above(0));
    EXPECT_EQ(std::tuple(Size(), clicks, announced), std::tuple(10.0f, 1, 1));
    // The zoom returns to 10, but the camera stays at the place it was sent to.
    EXPECT_NEAR(CameraY(), 5, 0.2f);
}

TEST_F(Touch, AFollowKeepsToItsTargetAndEndsAtTheDefaultX) {
    Node& walker = game.Find("Box").AddChild("Walker");
    walker.SetPosition({501, 4});
    Cam().FollowObject(walker);
    game.RunFor(1);
    // The target jumps by 5 units, and the camera has a second to catch up with it.
    walker.SetPosition({501, 9});
    game.RunFor(1);
    EXPECT_NEAR(CameraY(), 9, 0.01f);

    Cam().KillFollow();
    game.RunFor(1);
    // The walker's 501 lies within the bounds, so it is the end of the follow, not a limit, that
    // brings the camera back to 500.
    EXPECT_EQ(Cam().GetNode().GetPosition().X, 500);
    EXPECT_FALSE(Cam().IsFocus());
}

TEST_F(Touch, AFocusDoesNotOutliveItsLevel) {
    // Hold does not end by itself, so the change of level has to end it.
    Cam().Focus({500, 5}, {.End = FocusEnd::Hold});
    game.GoToLevel(2);
    EXPECT_FALSE(Cam().IsFocus());
}

// The shop's name stays clear of the bar of the tasks above it, wherever the camera is panned.
class Pan : public Play {};

TEST_F(Pan, TheBakerysNameIsNeverUnderTheHud) {
    game.Start(PastTutorial());
    game.GoToLevel(2);
    game.RunFor(2);
    auto& camera = game.Get<GameCamera>();
    // Read once, because the bar is fixed to the screen while the camera moves.
    const Rect bar = game.Find("TaskListWindow/LevelProgress").GetWorldRect();
    for (const float step : {-1.0f, 1.0f}) {
        // The name is checked after each step, as it could slip under the bar on the way and be
        // clear again at the end.
        for (int frame = 0; frame < 120; ++frame) {
            camera.Move({0, step});
            game.Step();
        }
        // Screen pixels rise upwards; the name is 0.7 units tall, some 45 pixels at the usual zoom.
        constexpr float HalfNamePixels = 24;
        EXPECT_LT(game.PixelOf(game.Find("Wall/Name")).Y + HalfNamePixels, bar.Min.Y) << step;
    }
}

} // namespace
} // namespace tillside
