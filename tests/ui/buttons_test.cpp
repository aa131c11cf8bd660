/*
 * Tests the rules that decide whether a click on a button counts: allowed buttons, global blocks,
 * interactability and a running tutorial. The fixture builds six buttons with one-letter names,
 * and each callback adds its letter to a string. Click presses buttons by letter and returns the
 * letters that reacted, so an expectation reads as a short word. The gates are static members of
 * BaseButton and hold for all buttons at once.
 */
#include "core/bus/app_event_provider.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "ui/buttons/repeatable_button.h"
#include "ui/input/drag_block.h"
#include "ui/tabs/window_navigation_button.h"
#include "ui/ui_fixture.h"

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TutorialSpy final : IEventReceiver {
    std::vector<GameEvents> Heard;
    AppEventType GetReceiverType() const override { return AppEventType::Tutorial; }
    void OnGameEvent(GameEvents event, const EventArgs&) override { Heard.push_back(event); }
};

class ButtonsTest : public UiTest {
protected:
    void SetUp() override {
        Container& scope = Prepare(R"(
            <Button name="A"/><Button name="B"/><Button name="C"/><Button name="R" class="RepeatableButton"/>
            <Button name="I" class="InfoButton"/>
            <Row>
              <WindowNavigationButton name="N" size="200 140" activeContainerWidth="400">
                <Add.Clickable/><Node name="Active" active="false"/><Node name="Inactive"/>
              </WindowNavigationButton>
            </Row>)");
        scope.Bind<ProjectSettings>().Tutorial = true;
        Flags = &scope.Bind<GameFlags>();
        Tutorial = &scope.Bind<TutorialSpy>();
        scope.Bind<AppEventProvider>();
        Wake();
        for (const char name : std::string_view("ABCRIN"))
            Button(name).SetCallback({Windows, [this, name] { _clicked += name; }});
    }

    BaseButton& Button(char name) const { return At<BaseButton>({&name, 1}); }
    // Clicks the named buttons in turn, and tells which of them reacted.
    std::string Click(std::string_view names) {
        for (const char name : names)
            Button(name).SimulateClick();
        // Returns and empties the record together, so Click("") collects what reacted without a
        // press of its own; the test of the held button counts its repeats this way.
        return std::exchange(_clicked, "");
    }

    GameFlags* Flags = nullptr;
    TutorialSpy* Tutorial = nullptr;

private:
    std::string _clicked;
};

TEST_F(ButtonsTest, AnAllowanceLastsUntilItsButtonIsClicked) {
    // In the last case B is refused while A is the single allowed button, A reacts and ends that
    // allowance, C is refused because B is still awaited, B reacts, and then C is free: "BACBC"
    // gives "ABC". In the second case B's click ends the allowance for the whole group, A
    // included.
    const struct {
        char Single;
        std::string Several, Clicks, Reacted;
    } cases[] = {
        {'A', "", "BCAB", "AB"},
        {0, "AB", "CBC", "BC"},
        {'A', "AB", "BAC", "AC"},
        {'A', "B", "BACBC", "ABC"},
    };
    for (const auto& [single, several, clicks, reacted] : cases) {
        std::vector<BaseButton*> allowed;
        for (const char name : several)
            allowed.push_back(&Button(name));
        BaseButton::SetAllowedButton(single ? &Button(single) : nullptr);
        BaseButton::SetMultipleAllowedButtons(allowed);
        EXPECT_EQ(Click(clicks), reacted) << clicks;
    }
    // The button is still remembered after its allowance has been used up.
    EXPECT_EQ(BaseButton::LastAllowedTutorialButton(), &Button('A'));
}

TEST_F(ButtonsTest, AnAllowanceEndsWithItsButton) {
    BaseButton::SetAllowedButton(&Button('A'));
    BaseButton::SetMultipleAllowedButtons({&Button('A')});
    At("A").Destroy();
    // Lets the game take a step after the destruction; B must then react, or a vanished button
    // would lock all the others.
    Play(0.01f);
    EXPECT_EQ(Click("B"), "B");
}

TEST_F(ButtonsTest, TheBlocksStopClicksSilently) {
    int askedToWait = 0;
    BaseButton::OnButtonClickWhileServerSync().Add(Windows, [&] { ++askedToWait; });

    BaseButton::ServerSyncBlock();
    EXPECT_EQ(Click("AR"), "R");
    BaseButton::BlockAll();
    EXPECT_EQ(Click("AR"), "");
    // Three clicks were refused so far, A twice and R once, but only two of them asked the player
    // to wait.
    EXPECT_EQ(askedToWait, 2);

    BaseButton::ClearGates();
    Button('B').SetInteractable(false);
    EXPECT_EQ(Click("AB"), "A");
    // One sound for R and one for A, the only clicks that reacted in this test.
    EXPECT_EQ(Sounds.size(), 2u);
    EXPECT_EQ(At<Image>("B/Front").GetColor(), Button('B').GetUnInteractableColorFront());
}

TEST_F(ButtonsTest, TheTutorialHearsOfTheLastCountedClickOnly) {
    BaseButton::SetTutorialButtonPressCount(3);
    Button('B').SetInteractable(false);
    Button('C').IgnoreGates();
    // Only A's two clicks count here: B is not interactable, and C ignores the gates. The target
    // is three, so nothing is heard yet.
    Click("ABCA");
    EXPECT_THAT(Tutorial->Heard, IsEmpty());
    // The first click here is the third that counts and sends the event; the other three must not
    // send it again.
    Click("AAAA");
    EXPECT_THAT(Tutorial->Heard, ElementsAre(GameEvents::ButtonPressedTargetTimes));
}

TEST_F(ButtonsTest, AHeldButtonRepeatsEverFasterAndStartsSlowAgain) {
    const auto hold = [this](int milliseconds) {
        // Steps of one millisecond, so that the repeats fall where the button's timing puts them
        // and not on the edges of long frames.
        for (; milliseconds > 0; --milliseconds)
            Button('R').Tick(0.001f);
        return Click("").size();
    };
    for (int round = 0; round < 2; ++round) {
        Button('R').OnPointerDown({});
        EXPECT_TRUE(DragBlock::IsBlocked());
        EXPECT_EQ(hold(190), 0u);
        // Nothing in the first 190 ms, three repeats by 580 ms, and about 20 a second once the
        // button has sped up. The sounds stay at ten or fewer in that second, so not every repeat
        // is heard.
        EXPECT_EQ(hold(390), 3u);
        hold(2000);
        Sounds.clear();
        EXPECT_NEAR(hold(1000), 20, 1);
        EXPECT_LE(Sounds.size(), 10u);

        // The first round ends by hiding the button and the second by lifting the finger. Both
        // must stop the repeats and release the drag block, and the second round also shows that
        // the speed starts over.
        round == 0 ? At("R").SetActive(false) : Button('R').OnPointerUp({});
        At("R").SetActive(true);
        EXPECT_EQ(hold(500), 0u);
        EXPECT_FALSE(DragBlock::IsBlocked());
    }
}

TEST_F(ButtonsTest, InfoAndNavigationButtonsRestDuringATutorial) {
    EXPECT_EQ(Click("IN"), "IN");
    Flags->Set(GameFlag::TutorialRunning, FlagScope::Global);
    EXPECT_EQ(Click("IN"), "");
}

TEST_F(ButtonsTest, ASelectedNavigationButtonIsWideAndDeaf) {
    auto& button = At<WindowNavigationButton>("N");
    button.ChangeButtonSelection(true);
    // Widening from 200 to 400 is given 0.4 seconds, while the return below must be complete after
    // 0.01.
    Play(0.4f);
    EXPECT_FLOAT_EQ(At("N").GetSize().X, 400);
    EXPECT_EQ(Click("N"), "");

    button.ChangeButtonSelection(false);
    Play(0.01f);
    EXPECT_FLOAT_EQ(At("N").GetSize().X, 200);
    EXPECT_FALSE(At("Active").IsActive());
}

} // namespace
} // namespace tillside
