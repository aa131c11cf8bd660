/*
 * Checks the canvas: what is hit and drawn in front, where layouts place things, and how buttons,
 * scroll views, sliders and text fields answer to pointer and keys. Places are given in canvas
 * units around the middle of the screen and turned into pixels before they are used. Tests that go
 * through the pointer send presses, moves and releases, then read the state of the controls or a
 * diary kept by a component on the node. Scrolling and hovering also need time to pass, so those
 * tests run frames before they look again.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/clickable.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_input.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/stage/camera.h"
#include "engine/text/text.h"
#include "support/engine/engine_test.h"

#include <gmock/gmock.h>

#include <functional>

namespace tillside {
namespace {

using testing::ElementsAre;

// Writes down what the pointer does to it.
class PointerDiary final : public Component, public IPointerHandler, public IDropHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { Lines.emplace_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { Lines.emplace_back("exit"); }
    void OnPointerDown(const PointerEvent&) override { Lines.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { Lines.emplace_back("up"); }
    void OnPointerClick(const PointerEvent&) override { Lines.emplace_back("click"); }
    // Names what was dropped, not the node that it was dropped on.
    void OnDrop(const PointerEvent& event) override { Lines.push_back("drop " + event.Dragged->GetName()); }

    std::vector<std::string> Lines;
};

// Being an Object lets a test give itself as the owner when it subscribes to an event.
class CanvasTest : public EngineTest, public Object {
protected:
    Node& ShowOnCanvas(const std::string& xml) { return Show("<Canvas>" + xml + "</Canvas>"); }

    // From canvas units around the middle of the screen.
    static Vec2 Pixel(float x, float y) { return Screen::GetSize() / 2 + Vec2{x, y} * Screen::GetCanvasScale(); }

    static std::string HitAt(Vec2 pixel) {
        const Node* hit = Pointer::HitTest(pixel);
        return hit ? hit->GetName() : "nothing";
    }

    // "left top width height", from the parent's upper left corner.
    static std::string PlaceOf(std::string_view name) {
        // Y grows upwards in a node's space but downwards in the result, hence the parent's top
        // less the node's top. In a parent of 400 x 100 centred on its origin, a centred node of
        // 80 x 40 at (60, 0) gives 60 - 40 + 200 = 220 across and 50 - 0 - 20 = 30 down.
        const Node& node = Find(name);
        const Rect parent = node.GetParent()->GetRect();
        const Vec2 position = node.GetLocalPosition().XY();
        return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", position.X + node.GetRect().Min.X - parent.Min.X,
                           parent.Max.Y - position.Y - node.GetRect().Max.Y, node.GetSize().X, node.GetSize().Y);
    }

    // A viewport of 600 over a column of 2000, whose first row is a button.
    ScrollView& ShowScrollView() {
        ShowOnCanvas(R"(<ScrollView name="Scroll" size="600"><Add.HitArea/><ClipMask name="Viewport" anchor="fill">
            <Column name="Content" anchor="fillTop"><HitArea name="Row" size="600 400"/><Node name="Rest" size="600 1600"/>
            </Column></ClipMask></ScrollView>)");
        return Find<ScrollView>("Scroll");
    }
    // 0 at the top of the content, growing as it is scrolled towards its end, and at most 2000 -
    // 600 = 1400 at rest.
    static float Scrolled() { return Find("Content").GetAnchoredPosition().Y; }
};

TEST_F(CanvasTest, AScreenCanvasIsFittedWhileItsSceneIsStillAsleep) {
    // Loaded but not shown. The canvas must have its size already, and its world rectangle must
    // run from (0, 0) to the screen's size in pixels.
    const Node& root = Load("<Canvas/>").GetRoot();
    EXPECT_NEAR(root.GetSize().Y, 2436.2f, 1);
    EXPECT_NEAR(root.GetWorldRect().Min.Length(), 0, 0.01f);
    EXPECT_NEAR((root.GetWorldRect().Max - Screen::GetSize()).Length(), 0, 0.01f);
}

TEST_F(CanvasTest, DrawingAndHitsAgreeOnWhatIsInFront) {
    // Lifted comes before Ground, so only the order of its own canvas puts it in front. Clipped is
    // 600 wide but shows only within its mask of 200, which ends short of x 200. The faded group
    // lets hits through even though the image in it has a canvas of order 2. The last two images
    // would cover everything, were one not scaled to nothing and the other inactive.
    ShowOnCanvas(R"(<Image name="Lifted" size="200" color="#ff0000" hit="true"><Add.Canvas order="1"/></Image>
        <Image name="Ground" anchor="fill" color="#0000ff" hit="true"/>
        <ClipMask pos="0 600" size="200"><Image name="Clipped" size="600" color="#00ff00" hit="true"/></ClipMask>
        <CanvasGroup pos="0 -600" alpha="0" blocksHits="false"><Image size="200" hit="true"><Add.Canvas order="2"/>
        </Image></CanvasGroup>
        <Image anchor="fill" scale="0" hit="true"/><Image anchor="fill" active="false" hit="true"/>)");
    const struct {
        Vec2 Pixel;
        const char* Hit;
        uint32_t Color;
    } cases[] = {{Pixel(0, 0), "Lifted", 0xff0000},
                 {Pixel(0, 600), "Clipped", 0x00ff00},
                 {Pixel(200, 600), "Ground", 0x0000ff},
                 {Pixel(0, -600), "Ground", 0x0000ff}};
    for (const auto& [pixel, hit, color] : cases) {
        EXPECT_EQ(HitAt(pixel), hit);
        EXPECT_EQ(ColorAt(pixel), color) << hit;
    }

    // Below zero it goes behind the canvas that it is nested in, and the very next look must see
    // that.
    Find<Canvas>("Lifted").SetOrder(-1);
    EXPECT_EQ(HitAt(Pixel(0, 0)), "Ground");
}

TEST_F(CanvasTest, AClipOrAGroupThatComesOrGoesChangesWhatIsHit) {
    ShowOnCanvas(R"(<Node name="Frame" size="200"><Image name="Inner" size="600" hit="true"/></Node>)");
    Node& frame = Find("Frame");
    const Vec2 inside = Pixel(0, 0);
    // The frame reaches 100 units from the middle and the image in it 300, so this point is on the
    // image but outside the frame. Only a clip tells the two points apart; a group that lets hits
    // through clears both.
    const Vec2 outside = Pixel(200, 0);
    const auto hits = [&] { return HitAt(inside) + " " + HitAt(outside); };
    EXPECT_EQ(hits(), "Inner Inner");

    ClipMask& clip = frame.Add<ClipMask>();
    EXPECT_EQ(hits(), "Inner nothing");
    CanvasGroup& group = frame.Add<CanvasGroup>();
    group.SetBlocksHits(false);
    EXPECT_EQ(hits(), "nothing nothing");

    // Each that goes leaves the other in force.
    group.DestroyComponent();
    // What is added counts at the next look, without a step; what is destroyed is looked at only
    // after one.
    Step();
    EXPECT_EQ(hits(), "Inner nothing");
    clip.DestroyComponent();
    Step();
    EXPECT_EQ(hits(), "Inner Inner");
}

// A look at the same point again finds what the last one found only where nothing changed: each change here is
// made between two looks, the first of which found the target.
TEST_F(CanvasTest, ALookAtTheSamePointSeesEveryChangeSinceTheLast) {
    ShowOnCanvas(R"(<CanvasGroup name="Shelf" size="400"><Node name="Corner" anchor="topLeft" pos="50 -50" size="100">
        <Image name="Target" anchor="fill" hit="true"/><Node name="Label" size="10"/></Node></CanvasGroup>)");
    Node& shelf = Find("Shelf");
    // The corner's middle lies 150 units left of and above the shelf's, and the target reaches 50
    // around it. Moving the shelf by 300, or growing it to 800, which puts the corner's middle at
    // 350, takes the target off this point.
    const Vec2 pixel = Find("Target").GetWorldRect().Center();
    const struct {
        const char* Change;
        std::function<void()> Make;
        std::function<void()> Undo;
    } cases[] = {
        {"stops taking hits", [] { Find<Image>("Target").SetTakesHits(false); },
         [] { Find<Image>("Target").SetTakesHits(true); }},
        {"lets hits through", [] { Find<CanvasGroup>("Shelf").SetBlocksHits(false); },
         [] { Find<CanvasGroup>("Shelf").SetBlocksHits(true); }},
        // Below the node that moves nothing changes, but all of it is elsewhere.
        {"moves away", [&] { shelf.SetAnchoredPosition({300, 0}); }, [&] { shelf.SetAnchoredPosition({}); }},
        // The corner keeps its size, and so doesn't change, but its place follows the growing shelf's corner.
        {"grows", [&] { shelf.SetSize({800, 800}); }, [&] { shelf.SetSize({400, 400}); }},
    };
    for (const auto& [change, make, undo] : cases) {
        // This look also makes sure that the change comes after one that found the target.
        ASSERT_EQ(HitAt(pixel), "Target") << change;
        make();
        EXPECT_EQ(HitAt(pixel), "nothing") << change;
        undo();
        EXPECT_EQ(HitAt(pixel), "Target") << change;
    }
}

TEST_F(CanvasTest, AWorldCanvasIsHitThroughTheCamera) {
    Show(R"(<Node><Camera pos="5 0"/><Canvas space="World" pos="5 2"><HitArea name="Sign" size="2"/></Canvas></Node>)");
    // The sign covers x from 4 to 6 and y from 1 to 3 in the world, so this point is on it, half a
    // unit right of its middle. Without an enabled camera the same pixel leads nowhere.
    const Vec2 pixel = Camera::Current()->ToScreen({5.5f, 2});
    EXPECT_EQ(HitAt(pixel), "Sign");
    EXPECT_NEAR(Pointer::ToLocal(Find("Sign"), pixel).X, 0.5f, 0.001f);
    Camera::Current()->SetEnabled(false);
    EXPECT_EQ(HitAt(pixel), "nothing");
}

TEST_F(CanvasTest, LayoutsPlaceTheirChildren) {
    // The first row fits its content: 5 + 100 + 10 + 50 + 5 = 170 wide and 5 + 60 + 5 = 70 high,
    // without the inactive and the ignored child. In the second, 100 + 20 + 80 = 200 is centred in
    // 400, so X starts at 100 + 120 = 220. A filling child takes what is left, 400 - 100 - 50 - 20
    // = 230. Padding runs left, top, right, bottom: 300 - 100 - 3 = 197 and 500 - 100 - 4 = 396.
    // The grid has three columns, 3 x 100 + 2 x 10 = 320, which puts its fifth cell second in the
    // second row.
    const struct {
        const char* Xml;
        const char* Place;
    } cases[] = {
        {R"(<Row name="X" anchor="topLeft" gap="10" padding="5"><Node size="100 40"/><Node size="50 60"/>
            <Node size="500" active="false"/><Node size="500"><Add.LayoutItem ignore="true"/></Node></Row>)",
         "0 0 170 70"},
        {R"(<Row size="400 100" gap="20"><Node size="100"/><Node name="X" size="80 40"/></Row>)", "220 30 80 40"},
        {R"(<Row size="400 100" gap="10"><Node size="100"/><Node name="X" anchor="fill"/><Node size="50"/></Row>)",
         "110 0 230 100"},
        {R"(<Column size="300 500" align="BottomRight" padding="1 2 3 4"><Node name="X" size="100"/></Column>)",
         "197 396 100 100"},
        {R"(<Column size="300 500" align="Top" stretch="true"><Node name="X" size="100"/></Column>)", "0 0 300 100"},
        {R"(<Column width="300"><Node name="X" anchor="fillWidth"><Add.AspectFitter mode="HeightFromWidth" ratio="2"/>
            </Node></Column>)",
         "0 0 300 150"},
        {R"(<Node size="400 100"><AspectFitter name="X" ratio="2"/></Node>)", "100 0 200 100"},
        {R"(<Grid width="320" cell="100 50" gap="10"><Node/><Node/><Node/><Node/><Node name="X"/></Grid>)",
         "110 60 100 50"},
        {R"(<Row size="200 50"><Node size="50"/><Text name="X" height="50" text="Far too long for its row"/></Row>)",
         "50 0 150 50"},
    };
    for (const auto& [xml, place] : cases) {
        ShowOnCanvas(xml);
        EXPECT_EQ(PlaceOf("X"), place) << xml;
        // Each case names its node X, so the last scene must be gone before the next is searched.
        Scenes::Current().UnloadAll();
    }
}

TEST_F(CanvasTest, NestedLayoutsFollowATextAlsoThroughASpellOfHiding) {
    ShowOnCanvas(R"(<Column name="Outer" width="400"><Row anchor="fillWidth"><Column anchor="fillWidth">
        <Text name="Words" wrap="true" text="One"/></Column></Row></Column>)");
    Node& outer = Find("Outer");
    Text& words = Find<Text>("Words");
    const float line = outer.GetSize().Y;
    ASSERT_GT(line, 0);

    words.SetText("So many words that they take three lines or more");
    Step();
    EXPECT_GT(outer.GetSize().Y, 2 * line);

    outer.SetActive(false);
    // While hidden, the layout keeps its old height through a step, though the text is short
    // again. It catches up in the step after it is shown.
    words.SetText("One");
    Step();
    EXPECT_GT(outer.GetSize().Y, 2 * line);
    outer.SetActive(true);
    Step();
    EXPECT_EQ(outer.GetSize().Y, line);

    outer.SetActive(false);
    outer.AddChild("Late").SetSize({10, 100});
    // A rebuild asked for outright does reach a hidden layout. With no gap set, the new child adds
    // just its height of 100.
    Layout::RebuildNow(outer);
    EXPECT_FLOAT_EQ(outer.GetSize().Y, line + 100);
}

TEST_F(CanvasTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    ShowOnCanvas(R"(<Clickable name="Button" size="300" face="Face"><HitArea name="Face" anchor="fill"/></Clickable>)");
    Clickable& button = Find<Clickable>("Button");
    int clicks = 0;
    button.OnClick.Add(this, [&clicks] { ++clicks; });

    Press(Pixel(0, 0));
    EXPECT_LT(Find("Face").GetAnchoredPosition().Y, 0);
    // The button reaches 150 units from its middle, so this move stays on it and the release still
    // counts. The drags below cross its edge, one outwards and one inwards, and neither makes a
    // click.
    MoveTo(Pixel(100, 0));
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Find("Face").GetAnchoredPosition().Y, 0);

    Drag(Pixel(0, 0), Pixel(400, 0));
    Drag(Pixel(400, 0), Pixel(0, 0));
    button.SetInteractable(false);
    Tap(Pixel(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, ADragFromAButtonScrollsAndCancelsTheClick) {
    ShowScrollView();
    const PointerDiary& row = Find("Row").Add<PointerDiary>();
    // A move of 10 units is too short to be a drag: it stays a click and scrolls nothing.
    Drag(Pixel(0, 0), Pixel(0, 10));
    EXPECT_THAT(row.Lines, ElementsAre("enter", "down", "up", "click", "exit"));
    EXPECT_EQ(Scrolled(), 0);

    // Now the scroll view is what is dragged. The row gets no click, but as it lies under the
    // pointer at the release, the view is dropped on it.
    Drag(Pixel(0, 0), Pixel(0, 250));
    EXPECT_THAT(row.Lines,
                ElementsAre("enter", "down", "up", "click", "exit", "enter", "down", "up", "drop Scroll", "exit"));
    const float atRelease = Scrolled();
    EXPECT_GT(atRelease, 200);
    // The content glides on after the release, by at least as much again as the 200 asked for
    // above.
    RunFor(1);
    EXPECT_GT(Scrolled(), atRelease + 200);
}

TEST_F(CanvasTest, AMouseHoversWhereItRestsAndALiftedFingerDoesNot) {
    ShowScrollView();
    const PointerDiary& row = Find("Row").Add<PointerDiary>();
    MoveTo(Pixel(0, 0));
    Step(3);
    EXPECT_THAT(row.Lines, ElementsAre("enter"));
    // The mouse was already over the row, so the finger brings no second "enter". Once it is
    // lifted nothing hovers, hence the "exit".
    Tap(Pixel(0, 0));
    Step(3);
    EXPECT_THAT(row.Lines, ElementsAre("enter", "down", "up", "click", "exit"));
}

TEST_F(CanvasTest, AMouseAtRestNoticesWhatMovesInAndOutUnderIt) {
    ShowOnCanvas(R"(<HitArea name="Target" pos="600 0" size="200"/>)");
    const PointerDiary& target = Find("Target").Add<PointerDiary>();
    MoveTo(Pixel(0, 0));
    Step(3);
    ASSERT_THAT(target.Lines, ElementsAre());

    Find("Target").SetAnchoredPosition({0, 0});
    // The pointer itself stays still, so the change must be noticed in the course of the frames,
    // within a quarter of a second.
    RunFor(0.25f);
    EXPECT_THAT(target.Lines, ElementsAre("enter"));
    Find("Target").SetAnchoredPosition({600, 0});
    RunFor(0.25f);
    EXPECT_THAT(target.Lines, ElementsAre("enter", "exit"));
}

TEST_F(CanvasTest, AScrollViewComesToRestWithinItsEnds) {
    ScrollView& scroll = ShowScrollView();
    // Pulls the content 400 units past its top. It gives way by less than 300, and goes back to 0
    // once let go.
    Drag(Pixel(0, 200), Pixel(0, -200));
    EXPECT_LT(Scrolled(), 0);
    EXPECT_GT(Scrolled(), -300);
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FLOAT_EQ(scroll.GetNormalizedPosition().Y, 1);

    Pinch(-60);
    RunFor(1);
    EXPECT_GT(Scrolled(), 100);

    scroll.SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(Scrolled(), 1400);
    // Only the row of 400 is left in a viewport of 600, so there is nothing to scroll and the
    // content returns to the top from 1400.
    Find("Rest").SetActive(false);
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(CanvasTest, ASliderFollowsThePointerInWholeSteps) {
    ShowOnCanvas(R"(<Slider size="1000 100" min="10" max="20" wholeNumbers="true"><Add.HitArea/>
        <Node name="Fill" anchor="fill"/></Slider>)");
    const Slider& slider = Find<Slider>("Slider");
    // The slider runs from -500 to 500, so -220 is 0.28 of the way: 10 + 2.8 = 12.8, rounded to
    // 13. The fill shows the rounded value, 3 of 10 steps or 300 units, not the 280 under the
    // pointer.
    Press(Pixel(-220, 0));
    EXPECT_EQ(slider.GetValue(), 13);
    EXPECT_NEAR(Find("Fill").GetSize().X, 300, 0.01f);
    // Past the end and well above the slider, a pointer still held down keeps moving it, and the
    // value stops at its maximum.
    MoveTo(Pixel(650, 400));
    EXPECT_EQ(slider.GetValue(), 20);
}

TEST_F(CanvasTest, ATextInputEditsWholeCharactersWhileItHasTheFocus) {
    ShowOnCanvas(R"(<TextInput size="600 100" maxLength="4"><Add.HitArea/><Text anchor="fill"/></TextInput>)");
    TextInput& field = Find<TextInput>("TextInput");
    std::vector<std::string> submitted;
    field.OnSubmit.Add(this, [&submitted](const std::string& text) { submitted.push_back(text); });

    // Nothing has the focus yet, so this must leave no trace in the field.
    Type("lost");
    Tap("TextInput");
    // The line break is left out, and the limit of 4 counts characters, not bytes, so four
    // Cyrillic letters of two bytes each fit and the "!" does not.
    Type("Ёж\nик!");
    EXPECT_EQ(field.GetText(), "Ёжик");
    // The caret goes before the last letter, Backspace takes the third and the "o" comes in its
    // place. Home and Delete then take the first, which leaves three to submit.
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    Type("o");
    PressKey(Key::Home);
    PressKey(Key::Delete);
    PressKey(Key::Enter);
    EXPECT_THAT(submitted, ElementsAre("жoк"));

    Tap("TextInput");
    Tap(Pixel(0, 500));
    EXPECT_FALSE(TextInput::IsAnyFocused());
}

} // namespace
} // namespace tillside
