/*
 * Loads the kit's sample pages from their files, puts some pieces into a particular state, and
 * measures buttons and texts against the smallest comfortable sizes. The dialog test also asks the
 * pointer what it would hit.
 */
#include "engine/canvas/text_input.h"
#include "engine/text/text.h"
#include "support/engine/engine_test.h"
#include "ui/buttons/waiting_base_button.h"
#include "ui/tabs/window_tab_view.h"

namespace tillside {
namespace {

class KitTest : public EngineTest {
protected:
    // Without a scope: the pieces are only looked at.
    Node& ShowFile(std::string_view path) {
        Scene& scene = Scenes::Current().LoadNow(path);
        scene.Start();
        Step();
        return scene.GetRoot();
    }

    // Uses EXPECT throughout, so one run names each piece that is too small.
    static void ExpectComfortable(const Node& root) {
        constexpr float SmallestTarget = 130;
        constexpr float SmallestText = 34;
        for (const BaseButton* button : root.FindAllBelow<BaseButton>()) {
            // The shorter side decides: a button of 400 by 120 fails because of its 120.
            const Vec2 size = button->GetNode().GetSize();
            EXPECT_GE(std::min(size.X, size.Y), SmallestTarget) << button->GetNode().GetPath();
        }
        for (Text* text : root.FindAllBelow<Text>(Search::ActiveOnly)) {
            // The size is the one after the text was fitted to its box. Empty texts are skipped,
            // as nothing of them can be read.
            if (!text->GetText().empty())
                EXPECT_GE(text->GetFittedFontSize(), SmallestText) << text->GetText();
        }
    }
};

TEST_F(KitTest, ADialogIsComfortableAndItsDimmerCoversTheRest) {
    const Node& root = ShowFile("kit/dialog.xml");
    Find<BaseButton>("Oven").SetInteractable(false);
    Screenshot("KitDialog");

    ExpectComfortable(root);
    EXPECT_EQ(Pointer::HitTest(PixelOf(Find("Hire"))), &Find("Hire"));
    EXPECT_EQ(Pointer::HitTest(PixelOf(Find("Close"))), &Find("Close"));
    // The Pill lies behind the dialog, so a press at its place must land on the Dimmer.
    EXPECT_EQ(Pointer::HitTest(PixelOf(Find("Pill"))), &Find("Dimmer"));
}

TEST_F(KitTest, EveryOtherPieceIsComfortable) {
    const Node& root = ShowFile("kit/page.xml");
    Find<WindowTabView>("FirstTab").Select(true);
    Find<WaitingBaseButton>("Waiting").EnableWait();
    // The tap gives the field the focus, without which the typed letters would not reach it.
    Tap("Typed");
    Type("Noor");
    RunFor(0.2f);
    Screenshot("KitPage");

    ExpectComfortable(root);
    EXPECT_EQ(Find<TextInput>("Typed").GetText(), "Noor");
}

} // namespace
} // namespace tillside
