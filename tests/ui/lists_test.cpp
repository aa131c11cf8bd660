/*
 * Shows lists in a viewport of 1000 units, moves them by drag, wheel or focus, and compares the
 * scrolled position with sums worked out from the item size and the gap. ShowList builds the
 * scene, hands over the entries and resets the list before a frame runs. The last test leaves the
 * lists aside and moves a scroll area by hand to see when its cards are hidden.
 */
#include "engine/graphics/screen.h"
#include "support/engine/engine_test.h"
#include "ui/lists/dynamic_scroll_rect.h"
#include "ui/lists/scroll_item_default.h"
#include "ui/lists/viewport_cards_culling.h"

namespace tillside {
namespace {

class ListTest : public EngineTest {
protected:
    // A viewport of 1000 by 1000, with items of 300 by 300 that are 20 apart.
    void ShowList(int count, std::string_view attributes = "") {
        Show(fmt::format(R"(<Canvas><RecyclingList name="List" anchor="center" size="1000" spacing="20" {}>
            <ScrollItemDefault size="300"><Text name="Label" anchor="fill"/></ScrollItemDefault>
            </RecyclingList></Canvas>)",
                         attributes));
        std::vector<ScrollItemData> entries;
        for (int index = 0; index < count; ++index)
            entries.emplace_back(index);
        // The entries go in before ResetContent, which lays the list out from them.
        Content().InitScrollContent(entries);
        List().ResetContent();
        Step();
    }

    // Looked up anew at each call, because some tests unload the scene and show another list,
    // which would leave a kept reference dangling.
    static DynamicScrollRect& List() { return Find<DynamicScrollRect>("List"); }
    static ScrollContent& Content() { return List().GetScrollContent(); }
    static Vec2 Position() { return List().GetContent().GetAnchoredPosition(); }
    // Turns canvas units, counted from the middle of the screen, into pixels. The list is centred,
    // so zero is the middle of its viewport.
    static Vec2 Pixel(Vec2 units) { return Screen::GetSize() / 2 + units * Screen::GetCanvasScale(); }
};

TEST_F(ListTest, TenThousandRowsScrollByWithAHandfulOfViews) {
    ShowList(10'000);
    const ScrollContent& content = Content();
    const Node& node = content.GetNode();
    // Ten thousand rows at a pitch of 320, less the gap after the last row and the height of the
    // viewport, give 3198980. A float holds that exactly, so the end can be compared with
    // EXPECT_EQ.
    constexpr float End = 10'000 * 320 - 20 - 1000;
    Press(Pixel({}));
    for (float pulled = 300; node.GetAnchoredPosition().Y < End; pulled += 300) {
        // Ends the loop if the list falls more than 2000 units behind the finger, as it might
        // otherwise never reach End.
        ASSERT_LT(pulled, End + 2000);
        MoveTo(Pixel({0, pulled}));
        const float scrolled = node.GetAnchoredPosition().Y;
        ASSERT_LE(-content.GetFirstItemPos().Y, scrolled) << "a hole at the top";
        // Items lie at negative heights, hence the minus. The scroll is capped at End because a
        // pull past the last row rightly shows empty space there.
        ASSERT_GE(-content.GetLastItemPos().Y + 320, std::min(scrolled, End) + 1000) << "a hole at the bottom";
    }
    Release();
    RunFor(1);

    EXPECT_EQ(Position().Y, End);
    EXPECT_EQ(Find<Text>("0_9999/Label").GetText(), "9999");
    // A viewport of 1000 touches five rows at most, so nine children leave room for a few spare
    // ones.
    EXPECT_LE(node.GetChildren().size(), 9u);
}

TEST_F(ListTest, ItCoastsToEitherEndOnEitherAxis) {
    for (const Axis axis : BothAxes) {
        // Scrolling forward moves the content left on the horizontal axis and up on the vertical
        // one.
        const Vec2 forward = axis == Axis::X ? Vec2{-1, 0} : Vec2{0, 1};
        ShowList(12, axis == Axis::X ? R"(horizontal="true")" : "");
        // The end is 2820 units away and the drag covers 1400, so the list must coast the rest and
        // stop exactly there.
        Drag(Pixel({}), Pixel(forward * 1400));
        RunFor(3);
        EXPECT_EQ(Position(), forward * (12 * 320 - 20 - 1000));
        EXPECT_EQ(Content().GetActivatedItems().back()->GetIndex(), 11);

        Drag(Pixel({}), Pixel(forward * -1400));
        RunFor(3);
        EXPECT_EQ(Position(), Vec2{});
        EXPECT_EQ(Content().GetActivatedItems().front()->GetIndex(), 0);
        Scenes::Current().UnloadAll();
    }
}

TEST_F(ListTest, AListThatFitsResistsAndRunsBack) {
    // Two items take 620 units and none take nothing, so neither list has anywhere to scroll.
    for (const int count : {0, 2}) {
        ShowList(count);
        EXPECT_EQ(std::ssize(Content().GetActivatedItems()), count);
        Press(Pixel({}));
        // A pull of 600 units moves the content by no more than 140, and after the release it
        // returns to exactly zero.
        MoveTo(Pixel({0, 600}), 60);
        EXPECT_GT(Position().Y, 50);
        EXPECT_LT(Position().Y, 140);
        Release();
        RunFor(0.3f);
        EXPECT_EQ(Position(), Vec2{});
        Scenes::Current().UnloadAll();
    }
}

TEST_F(ListTest, AFilledGridFocusesOnlyAsFarAsNeeded) {
    ShowList(14, R"(fillContent="true")");
    // Three items of 300 with two gaps fill 940 of the 1000 units, so a row holds three. Names
    // give the column and then the row: 1_2 is 2 * 3 + 1 = 7.
    EXPECT_EQ(Find<ScrollItem>("1_2").GetIndex(), 7);
    // Each focus starts where the last one ended. Row 2 ends at 940 and is in view already. Row 3
    // ends at 1260 and needs 260, and row 4 ends at 1580 and needs 580. Row 1 starts at 320, above
    // the view by then, so the list goes back to 320.
    const std::pair<const char*, float> steps[] = {{"1_2", 0}, {"0_3", 260}, {"1_4", 580}, {"2_1", 320}};
    for (const auto& [item, scrolled] : steps) {
        Find<ScrollItemDefault>(item).FocusOnItem();
        RunFor(0.4f);
        EXPECT_EQ(Position().Y, scrolled) << item;
    }
}

TEST_F(ListTest, TheWheelScrollsIt) {
    ShowList(100);
    // The pointer has to be over the list before the wheel turns.
    MoveTo(Pixel({}));
    for (int turn = 0; turn < 20; ++turn) {
        Pinch(-60);
        Step(5);
    }
    RunFor(1);
    EXPECT_GT(Position().Y, 3000);
    EXPECT_GE(-Content().GetLastItemPos().Y + 320, Position().Y + 1000);
}

TEST_F(ListTest, CardsFarFromTheViewportAreHiddenEveryTwoHundredUnits) {
    Show(R"(<Canvas><ScrollArea anchor="center" size="1000" gap="0" padding="0"><Add.ViewportCardsCulling/>
        <Node size="100 1210"/><Node name="Near" size="1"><Node name="MainContainer"/></Node>
        <Node name="Far" size="100 2000"><Node name="MainContainer"/></Node></ScrollArea></Canvas>)");
    const auto& near = Find("Near").Add<BaseCullingCard>();
    Find("Far").Add<BaseCullingCard>();
    Find<ViewportCardsCulling>("ScrollArea").Init();

    // Near starts at 1210 and Far at 1211. At 10 the viewport ends at 1010, so Near is 200 units
    // away and shows, while Far is 201 away and does not. At 209 Far is within reach but stays
    // hidden, and at 210, a full 200 after the first step, it appears.
    const std::pair<float, bool> steps[] = {{10, false}, {209, false}, {210, true}};
    for (const auto& [scrolled, farShows] : steps) {
        Find("Content").SetAnchoredPosition({0, scrolled});
        Step();
        EXPECT_TRUE(near.IsShowing());
        EXPECT_EQ(Find("Far/MainContainer").IsActive(), farShows) << scrolled;
    }
}

} // namespace
} // namespace tillside
