/*
 * Builds small HUD scenes from markup, drives each component through its public calls and reads
 * the result back from nodes, texts and colours. Scene tests go through Build, or through Prepare
 * and then Wake when something must be bound to the scope before the scene starts. After that,
 * Play moves time on in frames of 0.01 seconds, so toasts and spinning icons are checked at known
 * moments. The template test stays at Prepare and calls Initialize itself, and the icon count at
 * the end needs no scene.
 */
#include "core/scene/templates_installer.h"
#include "engine/container/pool.h"
#include "ui/buttons/progress_button.h"
#include "ui/buttons/waiting_base_button.h"
#include "ui/elements/badge_notification.h"
#include "ui/elements/base_game_play_element.h"
#include "ui/elements/resource_bubble_setup.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/toasts/text_message_ui.h"
#include "ui/ui_fixture.h"
#include "ui/views/level_ui.h"

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using HudTest = UiTest;

TEST_F(HudTest, ToastsStackUpAndAllComeBack) {
    Container& scope = Prepare("<LevelUI/>");
    scope.BindComponent(At<LevelUI>("LevelUI"));
    // The pool starts with three views, one fewer than the test has out at once, so that its
    // growth can be seen at the end.
    auto& pool = scope.BindSelf<ViewPool<TextMessageUI>>(3, "TextMessageUI", "Messages");
    auto& toasts = scope.BindSelf<TextMessageFactory>();
    Wake();
    // Returns the heights of the active toasts in tree order. They are rounded because the
    // positions come out of an animation.
    const auto heights = [this] {
        std::vector<int> found;
        for (const TextMessageUI* toast : At("LevelUI").FindAllBelow<TextMessageUI>(Search::ActiveOnly))
            found.push_back(RoundToInt(toast->GetNode().GetAnchoredPosition().Y));
        return found;
    };

    for (int count = 0; count < 3; ++count) {
        toasts.SpawnMessage("Not enough coins");
        Play(0.6f);
    }
    // A lone toast rests at 120, and a newer one pushes the older ones up by 120, so the first of
    // three stands at 360.
    EXPECT_THAT(heights(), ElementsAre(360, 240, 120));

    Play(0.3f);
    // This comes 2.1 seconds after the first toast was spawned, while the three views are still
    // out. A quarter of a second later one has gone and three are left.
    toasts.SpawnMessage("Pushes one that is leaving");
    Play(0.25f);
    EXPECT_EQ(heights().size(), 3u);
    Play(2.5f);
    EXPECT_THAT(heights(), IsEmpty());

    toasts.SpawnMessage("Again");
    Play(0.6f);
    EXPECT_THAT(heights(), ElementsAre(120));
    EXPECT_EQ(At("LevelUI").FindBelow<CanvasGroup>()->GetAlpha(), 1);
    // Three views at the start plus one for the fourth message make four. The message after the
    // pause has to reuse a returned view, or this would be five.
    EXPECT_EQ(pool.GetTotal(), 4);
}

TEST_F(HudTest, TheLevelUiPicksItsTemplateByItsShapeOnce) {
    Prepare(R"(<TemplatesInstaller/>
               <Node name="Tall" class="LevelUI" size="10 20" assetReference="Panel" assetReferenceLandscape="Pill"/>
               <Node name="Square" class="LevelUI" size="20" assetReference="Panel" assetReferenceLandscape="Pill"/>
               <Node name="Wide" class="LevelUI" size="20 10" assetReference="Panel"/>)");
    // Tall is higher than wide and takes the Panel. Square counts as landscape and takes the Pill,
    // which is recognised by its Amount node. Wide names no landscape template and falls back to
    // the Panel.
    for (const auto& [name, hasPill] : {std::pair("Tall", false), {"Square", true}, {"Wide", false}}) {
        // The second call must add nothing, so a single child is expected after both.
        for (int call = 0; call < 2; ++call)
            At<LevelUI>(name).Initialize(&At<TemplatesInstaller>("TemplatesInstaller")).GetResult();
        EXPECT_EQ(At(name).GetChildren().size(), 1u) << name;
        EXPECT_EQ(At(name).FindNode("Amount") != nullptr, hasPill) << name;
    }
}

TEST_F(HudTest, ElementsGreyHideAndReturnToTheirPlace) {
    Build(R"(<BaseWindow name="Hud" ignoreInitClose="true">
               <BaseGamePlayElement name="Store" type="StoreButton" pos="5 7" icon="Icon" back="Back">
                 <Image name="Icon"/>
                 <Image name="Back" color="$ink" sprite="kit_round">
                   <BlindEffect anchor="fill"><Add.Image/></BlindEffect>
                 </Image>
               </BaseGamePlayElement>
               <BaseGamePlayElement name="Bare" type="Soft"/>
             </BaseWindow>)");
    BaseGamePlayElement& store = *Windows->GetGamePlayElement(GamePlayElement::StoreButton);
    // The markup paints Back in $ink, but an element that has no button ends up with a white back.
    EXPECT_EQ(At<Image>("Back").GetColor(), Color::White()) << "an icon without a button";

    // With Grey the element stays active although false is passed, and its icon turns grey
    // instead.
    store.SetActive(false, {.Grey = true});
    EXPECT_TRUE(store.IsActive() && At<Image>("Icon").IsGrey());
    EXPECT_FALSE(At("BlindEffect").IsActive());
    store.Blind(true);
    EXPECT_TRUE(At("BlindEffect").IsActive());
    // The highlight takes its sprite from the Back image that holds it, since its own Image names
    // none.
    EXPECT_EQ(At<Image>("BlindEffect").GetSprite(), Sprite::Get("kit_round"));
    // Hide switches the node off and also takes the earlier grey away, so no grey is left for the
    // next showing.
    store.SetActive(false, {.Hide = true});
    EXPECT_FALSE(store.IsActive() || At<Image>("Icon").IsGrey());

    // Both the parent and the position are changed, because RestorePosition has to bring back the
    // two together.
    store.GetNode().SetParent(At("Bare"));
    store.GetNode().SetAnchoredPosition({});
    store.RestorePosition();
    EXPECT_EQ(store.GetNode().GetParent(), &At("Hud"));
    EXPECT_EQ(store.GetNode().GetAnchoredPosition(), (Vec2{5, 7}));

    Windows->RemoveWindow(At<BaseWindow>("Hud"));
    // Bare went with its window, so looking up its type gives null rather than an element of a
    // removed window.
    EXPECT_EQ(Windows->GetGamePlayElement(GamePlayElement::Soft), nullptr);
}

TEST_F(HudTest, BadgesAndButtonsShowTheirExtrasOnlyWhenAsked) {
    Build(R"(<Badge name="Counted"/><Badge name="Marked" showCount="false"/><WaitingButton name="Buy"/>
             <Button name="Skip" class="ProgressButton" hardFrontColor="$plum" hardBackColor="#00000000">
               <Node name="ProgressBack" active="false"/>
             </Button>)");
    At<BadgeNotification>("Counted").Redraw(3);
    At<BadgeNotification>("Marked").Redraw(3);
    // Counted shows the number, while Marked has showCount off and shows an exclamation mark for
    // the same 3.
    EXPECT_EQ(At<Text>("Counted/Count").GetText() + At<Text>("Marked/Count").GetText(), "3!");
    At<BadgeNotification>("Counted").Redraw(0);
    EXPECT_FALSE(At("Counted").IsActive());

    auto& buy = At<WaitingBaseButton>("Buy");
    buy.EnableWait();
    // A repeated call must not speed the icon up. Half a second of waiting turns it by 90 degrees,
    // and the half second after DisableWait adds nothing.
    buy.EnableWait();
    Play(0.5f);
    buy.DisableWait();
    Play(0.5f);
    EXPECT_NEAR(At("Buy/WaitIcon").GetRotation(), -90, 2);

    auto& skip = At<ProgressButton>("Skip");
    skip.SetHardColor();
    skip.ShowProgressBack();
    EXPECT_TRUE(At("ProgressBack").IsActive());
    EXPECT_NE(At<Image>("Skip/Front").GetColor(), skip.GetInteractableColorFront());
    // The hard back colour has zero alpha, which counts as not set, so Back keeps its interactable
    // colour.
    EXPECT_EQ(At<Image>("Skip/Back").GetColor(), skip.GetInteractableColorBack()) << "a clear colour paints nothing";
}

TEST(ResourceBubbleSetupTest, CountsIcons) {
    ResourceBubbleSetup setup;
    setup.Conversion = 5;
    // With a Conversion of 5, a gain of 0.5 gives a tenth of an icon and is raised to 1, 14 gives
    // 2.8 and is cut to 2, and 50 gives 10. The huge gain stops at 10 as well, although a fifth of
    // it would not fit an integer.
    for (const auto& [gain, icons] : {std::pair(0.5, 1), {14.0, 2}, {50.0, 10}, {1e30, 10}})
        EXPECT_EQ(setup.CountIcons(gain), icons) << gain;
}

} // namespace
} // namespace tillside
