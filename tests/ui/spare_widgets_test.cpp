/*
 * Checks widgets from one shared fixture scene: buttons handed out by their holders, highlights
 * that copy a mask, and a controller that sets up a list. The constructor builds and wakes the
 * scene, so a test body starts with live components, and taps are collected by name in the order
 * they arrive.
 */
#include "ui/buttons/blind_effect.h"
#include "ui/buttons/currency_block.h"
#include "ui/buttons/progress_button.h"
#include "ui/lists/dynamic_scroll_controller.h"
#include "ui/lists/scroll_item_default.h"
#include "ui/ui_fixture.h"

namespace tillside {
namespace {

using testing::ElementsAre;

class SpareWidgets : public UiTest {
protected:
    SpareWidgets() { Build("<FixtureSpareWidgets/>"); }

    // Replaces the button's callback with one that notes the name of its node.
    void Record(BaseButton& button) {
        button.SetCallback({&button, [this, &button] { taps.push_back(button.GetNode().GetName()); }});
    }

    std::vector<std::string> taps;
};

TEST_F(SpareWidgets, TheHoldersHandOutButtonsThatTakeTapsUntilTheyAreDisposed) {
    const auto& block = At<CurrencyBlock>("CurrencyBlock");
    const auto& reduce = At<ProgressReduceButton>("ProgressReduceButton");
    EXPECT_EQ(block.GetStoreGroup(), GameParamType::HardStoreGroup);
    for (BaseButton* button : {block.GetButton(), &reduce.GetAdWatchButton(), &reduce.GetHardButton()}) {
        Record(*button);
        Tap(button->GetNode());
    }
    // Added after the first three taps, so an "any" in the list could come only from the tap on
    // the disposed button. Dispose must silence this shared event as well as the callback.
    BaseButton::AnyButtonClickedEvent().Add(Windows, [this](BaseButton&) { taps.emplace_back("any"); });
    reduce.GetHardButton().Dispose();
    Tap("Hard");
    EXPECT_THAT(taps, ElementsAre("Plus", "AdWatch", "Hard"));
}

TEST_F(SpareWidgets, AHighlightTakesItsMasksShapeOrStaysOff) {
    At<BaseButton>("Plus").SetBlind(true);
    EXPECT_TRUE(At("Blind").IsActive());
    EXPECT_EQ(At("Blind").GetSize(), (Vec2{400, 120}));
    EXPECT_EQ(At<Image>("Blind").GetSprite(), Sprite::Get("soft"));

    // Without a shape to copy, Init reports false and leaves the node off even though true was
    // asked for.
    EXPECT_FALSE(At<BlindEffect>("Shapeless").Init(true));
    EXPECT_FALSE(At("Shapeless").IsActive());
}

TEST_F(SpareWidgets, AControllerSetsUpAListWhoseItemsBringThemselvesIntoView) {
    auto& controller = At<DynamicScrollController>("List");
    controller.Init();
    EXPECT_FALSE(At("Reference").IsActive());

    controller.GetScrollContent().InitScrollContent(std::vector<ScrollItemData>(20));
    At<ScrollItemDefault>("0_4").FocusOnItem();
    Play(0.5f);
    // Row 4 ends at 1580, so scrolling by 580 puts its lower edge on the lower edge of the
    // viewport.
    EXPECT_EQ(controller.GetScrollRect().GetContent().GetAnchoredPosition().Y, 4 * 320 + 300 - 1000);
}

} // namespace
} // namespace tillside
