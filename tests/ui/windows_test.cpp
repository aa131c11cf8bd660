/*
 * Tests how the windows system opens, queues, stacks, ticks, closes and looks up windows.
 * SpyWindow and its two descendants stand in for real windows and record what they were opened
 * with and how often they were ticked. Build registers the windows of the markup, Open passes a
 * value to one by name, and Play lets animations and the pause between queued windows run. An
 * animated window is a Dialog with the class SpyWindow, while a plain SpyWindow opens and closes
 * at once. The assertions at the end check at compile time which values a window accepts.
 */
#include "engine/graphics/display.h"
#include "ui/tabs/window_tab_view.h"
#include "ui/ui_fixture.h"
#include "ui/windows/window_animations.h"

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A second base that is no window, so that a lookup by port can be told from one by class.
class IPort : public virtual Object {};
// Stays an incomplete type, which shows that a caller can ask for a window knowing no more than
// its declaration.
class NeverDefinedWindow;
class SpyWindow;
class ChildWindow;

struct SpyParams {
    int Value = 0;
};

} // namespace

// Both lines come before the classes are defined and rely on the forward declarations above.
WINDOW_PARAMS(SpyWindow, SpyParams);
WINDOW_PARAMS(ChildWindow, SpyParams);

namespace {

class SpyWindow : public BaseWindow, public IPort {
public:
    WINDOW(BaseWindow, IPort)

    std::vector<int> OpenedWith;
    int Ticks = 0;
    bool Refuses = false;
    bool ClosesAtOnce = false;

    // Refuses is looked at first, and otherwise the base class still has its say.
    bool CanOpen(const WindowParams& params) override { return !Refuses && BaseWindow::CanOpen(params); }
    void Open(const WindowParams& params) override {
        BaseWindow::Open(params);
        // Closes from inside Open, before the value is recorded, so the system must cope with a
        // window that is closed by the time Open returns.
        if (ClosesAtOnce)
            Close();
        const SpyParams* spy = params.Find<SpyWindow>();
        // Records -1 when there are no values or they have another type. That differs from 0,
        // which the Open helper passes by default.
        OpenedWith.push_back(spy ? spy->Value : -1);
    }
    void Tick(float) override { ++Ticks; }
};
REGISTER_COMPONENT(SpyWindow);

class ChildWindow : public SpyWindow {
public:
    WINDOW(SpyWindow)
};
REGISTER_COMPONENT(ChildWindow);

// A third generation, to see how far down a lookup by base class reaches.
class GrandchildWindow final : public ChildWindow {
public:
    WINDOW(ChildWindow)
};
REGISTER_COMPONENT(GrandchildWindow);

class WindowsTest : public UiTest {
protected:
    SpyWindow& Spy(std::string_view name) const { return At<SpyWindow>(name); }
    // Returns what OpenWindow returned, which is the window itself even when it has only been
    // queued.
    BaseWindow* Open(std::string_view name, int value = 0) {
        return Windows->OpenWindow(Spy(name), WindowParams(SpyParams{value}));
    }
};

TEST_F(WindowsTest, TheQueueHandsOverAQuarterSecondAfterTheCloseAnimation) {
    Build(R"(<Dialog class="SpyWindow" name="A"/><Dialog class="SpyWindow" name="B"/>)");
    int shown = 0;
    Windows->AnyWindowOpened.Add(Windows, [&] { ++shown; });

    Open("A", 1);
    EXPECT_EQ(Open("B", 2), &Spy("B"));
    // B is already waiting, so this replaces its value 2 with 3 and adds no second turn.
    Open("B", 3);
    Play(0.5f);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Spy("A").IsOpened() || Spy("A").IsClosed()) << "an animated window stays in PlayingAnim";

    At<BaseButton>("A/Dimmer").SimulateClick();
    Play(0.3f);
    EXPECT_TRUE(Spy("A").IsClosed() && Spy("B").IsClosed());
    // Both windows are closed here, yet the system still counts as having one open, because B is
    // due after the pause. It appears by 0.4 seconds and not by 0.3, so the close animation takes
    // between 0.05 and 0.15.
    EXPECT_TRUE(Windows->IsWindowOpened());
    Play(0.1f);
    EXPECT_THAT(Spy("B").OpenedWith, ElementsAre(3));

    Spy("B").Close();
    Play(1);
    EXPECT_FALSE(Windows->IsWindowOpened());
    EXPECT_EQ(Spy("B").OpenedWith.size(), 1u) << "it was queued only once";
}

TEST_F(WindowsTest, AWindowThatShrinksAsItClosesRasterisesNothing) {
    Build(
        R"(<Dialog class="SpyWindow" name="A" titleText="Tillside"><Caption text="Shown whole as it goes"/></Dialog>)");
    // Plays and draws frame by frame and adds up what each drawing had to rasterise. One drawing
    // at the end would miss the frames between.
    const auto rasterisedIn = [&](float seconds) {
        int rasterised = 0;
        for (int frame = RoundToInt(seconds / 0.01f); frame > 0; --frame) {
            Play(0.01f);
            engine.Draw();
            rasterised += engine.GetDisplay().GetStatistics().Rasterised;
        }
        return rasterised;
    };
    Open("A");
    EXPECT_GT(rasterisedIn(1.5f), 0);
    // The closing must start from full scale, or the frames counted below would not be those of a
    // window shrinking from rest.
    ASSERT_EQ(At("A/Window").GetScale().X, 1) << "it has not grown to rest";
    Spy("A").Close();
    // The text keeps what was rasterised for it while the window shrinks, so the whole closing has
    // to cost nothing.
    EXPECT_EQ(rasterisedIn(0.2f), 0);
    EXPECT_LT(At("A/Window").GetScale().X, 0.8f) << "it did not shrink";
}

TEST_F(WindowsTest, AWindowMayWaitTwiceAndAskingDuringTheHandOverCutsItShort) {
    Build(R"(<SpyWindow name="A"/><SpyWindow name="B" addMultipleInStack="true"/>)");
    Open("A");
    Open("B", 1);
    Spy("A").Close();
    // A has just closed and B's first turn is still due. Asking now opens B at once with 2 instead
    // of waiting out the pause.
    Open("B", 2);
    EXPECT_THAT(Spy("B").OpenedWith, ElementsAre(2));

    Spy("B").Close();
    Play(0.3f);
    // B allows several turns, so the one queued with 1 is still left. It opens after the pause,
    // but closing B dropped the values, hence -1.
    EXPECT_THAT(Spy("B").OpenedWith, ElementsAre(2, -1)) << "closing drops the parameters";
}

TEST_F(WindowsTest, OverLeavesTheQueueAloneAndAloneClearsIt) {
    Build(R"(<SpyWindow name="A" renderUiOnly="true"/><SpyWindow name="B"/>
             <SpyWindow name="Over" stacking="over"/><SpyWindow name="Hud" stacking="alone"/>)");
    Open("A");
    Open("B");
    Open("Over");
    EXPECT_TRUE(Spy("A").IsOpened() && Spy("Over").IsOpened());
    // A window stacked over another does not become the opened window, which is still A.
    EXPECT_EQ(Windows->GetOpenedWindow(), &Spy("A"));
    EXPECT_EQ(Camera->Type, CameraRenderType::UI);

    Open("Hud");
    // Long enough for B to have had its turn if it were still queued.
    Play(1);
    EXPECT_TRUE(Spy("A").IsClosed() && Spy("Over").IsClosed() && Spy("Hud").IsOpened());
    EXPECT_THAT(Spy("B").OpenedWith, IsEmpty());
    // Hud is open but does not count, since a window that stands alone takes no place in the
    // queue.
    EXPECT_FALSE(Windows->IsWindowOpened());
    EXPECT_EQ(Camera->Type, CameraRenderType::Default);
}

TEST_F(WindowsTest, TheWorldComesBackWhenAWindowThatHidItGoesWithItsLevel) {
    Build(R"(<SpyWindow name="A" renderUiOnly="true"/>)");
    Open("A");
    // A leaves while it is open and has the camera on UI, so the camera has to return to Default
    // without A being closed first.
    Windows->RemoveWindow(Spy("A"));
    Windows->ResetGameLogic();
    EXPECT_EQ(Camera->Type, CameraRenderType::Default);
}

TEST_F(WindowsTest, CloseWindowIsAnnouncedAtOnceAndAgainWhenTheAnimationEnds) {
    Build(R"(<Dialog class="SpyWindow" name="A"/>)");
    std::string heard;
    Windows->WindowOpenedEvent.Add(Windows, [&] { heard += "o"; });
    Windows->WindowClosedEvent.Add(Windows, [&] { heard += "c"; });

    Open("A");
    // The opening animation starts at half size in the same call, before a frame has passed.
    EXPECT_FLOAT_EQ(At("A/Window").GetScale().X, 0.5f);
    Play(0.2f);
    Windows->CloseWindow<SpyWindow>();
    // The first "c" comes with the call, while the window is still shrinking.
    EXPECT_EQ(heard, "oc");
    Play(0.2f);
    EXPECT_TRUE(Windows->CloseWindow(&Spy("A")));
    EXPECT_EQ(heard, "occ");
    // One sound each for opening and closing, although the closing was announced twice and asked
    // for twice.
    EXPECT_THAT(Sounds, ElementsAre(GameSoundType::OpenWindow, GameSoundType::CloseWindow));
}

TEST_F(WindowsTest, AWindowThatClosesWhileItOpensJamsNothing) {
    Build(R"(<SpyWindow name="A"/><SpyWindow name="Brief"/>)");
    Spy("Brief").ClosesAtOnce = true;

    Open("Brief", 1);
    EXPECT_FALSE(Windows->IsWindowOpened());
    // Brief waits behind A, opens after the pause and closes inside its own Open. The second round
    // would fail if the first had left the queue stuck.
    for (const int value : {2, 3}) {
        Open("A");
        Open("Brief", value);
        Spy("A").Close();
        Play(0.5f);
        EXPECT_FALSE(Windows->IsWindowOpened());
    }
    EXPECT_THAT(Spy("Brief").OpenedWith, ElementsAre(1, 2, 3));
    // It was never open when a frame came to tick the windows.
    EXPECT_EQ(Spy("Brief").Ticks, 0);
}

TEST_F(WindowsTest, AWindowIsTickedExactlyWhileItIsOpenAndRegistered) {
    Build(R"(<SpyWindow name="A"/><SpyWindow name="Gone" stacking="over"/>)");
    Open("A");
    Play(0.03f);
    // Three frames pass but two ticks are counted, as ticking begins in the frame after the
    // opening.
    EXPECT_EQ(Spy("A").Ticks, 2);

    Spy("A").Close();
    Open("A");
    Open("Gone");
    Windows->RemoveWindow(Spy("Gone"));
    Play(0.03f);
    // Closing and reopening between two frames loses nothing: the three new frames add three ticks
    // to the two.
    EXPECT_EQ(Spy("A").Ticks, 5) << "reopened within a frame";
    EXPECT_EQ(Spy("Gone").Ticks, 0);

    Windows->ForceCloseAllWindows();
    Play(0.03f);
    EXPECT_EQ(Spy("A").Ticks, 5);
}

TEST_F(WindowsTest, WindowsAreFoundByClassBaseAndPort) {
    Build(R"(<SpyWindow name="Wide" windowOrientationType="Landscape"/><SpyWindow name="Both"/>
             <ChildWindow windowOrientationType="Portrait"/><GrandchildWindow/>)");
    SpyWindow& child = Spy("ChildWindow");

    EXPECT_EQ(Windows->GetWindow<SpyWindow>(), &child);
    // IPort is a second base, so its part of the object may lie at another address, and the cast
    // gives the pointer to compare with.
    EXPECT_EQ(Windows->GetWindow<IPort>(), static_cast<IPort*>(&child));
    // GrandchildWindow is missing although it derives from SpyWindow too, and so is Wide, whose
    // Landscape orientation leaves it out and inactive.
    EXPECT_THAT(Windows->GetWindows<SpyWindow>(), ElementsAre(&Spy("Both"), &child));
    EXPECT_TRUE(child.Is<SpyWindow>() && child.IsExactly<ChildWindow>());
    EXPECT_FALSE(child.IsExactly<SpyWindow>() || child.Is<GrandchildWindow>());
    EXPECT_FALSE(Spy("Wide").IsActive());

    child.Refuses = true;
    // A refusal gives null and leaves nothing open or waiting.
    EXPECT_EQ(Windows->OpenWindow<ChildWindow>({}), nullptr);
    EXPECT_FALSE(Windows->IsWindowOpened());
}

TEST_F(WindowsTest, StartWindowsOpenByPriorityAndThenInOrder) {
    Build(R"(<SpyWindow name="A" stacking="over" openAtStart="true" priority="5"/>
             <SpyWindow name="B" openAtStart="true" priority="1"/>
             <SpyWindow name="C" stacking="over" openAtStart="true" priority="5"/><SpyWindow name="D"/>)");
    std::string order;
    Windows->WindowOpenedEvent.Add(Windows, [&](BaseWindow& window) { order += window.GetNode().GetName(); });
    Windows->OpenStartWindows();
    // A higher priority opens first and equal ones keep the order of the markup: A and C with 5,
    // then B with 1. D does not ask to be opened at the start.
    EXPECT_EQ(order, "ACB");
}

TEST_F(WindowsTest, EachAnimationReportsAndAReplayCallsBackAfterTheLast) {
    Build(R"(<SpyWindow name="A" anchor="fill">
               <Image name="Shade" color="#00000080"><Add.AlphaGuiAnimation/></Image>
               <PositionGuiAnim name="Bar" anchor="bottom" pos="0 20" size="100 200" durationShow="0.4"/>
             </SpyWindow>)");
    int opened = 0;
    int replayed = 0;
    Spy("A").Opened.Add(Windows, [&] { ++opened; });
    Open("A");
    // The bar starts its own height of 200 below the edge and slides to the 20 of the markup.
    EXPECT_EQ(At("Bar").GetAnchoredPosition(), (Vec2{0, -200}));
    EXPECT_EQ(At<Image>("Shade").GetAlpha(), 0);
    Play(0.5f);
    // Opened is raised once by each of the two animations, not once for the window.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(At("Bar").GetAnchoredPosition(), (Vec2{0, 20}));
    // The animation ends at the alpha of the markup, where 80 is 128 of 255, about 0.5, and not at
    // 1.
    EXPECT_NEAR(At<Image>("Shade").GetAlpha(), 0.5f, 0.01f);

    Spy("A").PlayOpenAnimation({Windows, [&] { ++replayed; }});
    // The bar takes 0.4 seconds, so at 0.3 the replay is still running. Its callback comes once,
    // after the longer of the two.
    Play(0.3f);
    EXPECT_EQ(replayed, 0);
    Play(0.2f);
    EXPECT_EQ(replayed, 1);
}

TEST_F(WindowsTest, AClosingWindowTakesNoSecondPress) {
    Build(R"(<Dialog class="SpyWindow" name="A"><Button name="Pay"/></Dialog>)");
    int paid = 0;
    auto& pay = At<BaseButton>("Pay");
    pay.SetCallback({Windows, [&] {
                         ++paid;
                         Spy("A").Close();
                     }});
    for (const int round : {1, 2}) {
        Open("A");
        pay.SimulateClick();
        Play(0.05f);
        // The window is still closing here, so the press must not pay again. The second round
        // shows that the button works once more after reopening.
        pay.SimulateClick();
        EXPECT_EQ(paid, round);
        Play(0.2f);
    }
}

TEST_F(WindowsTest, TabsShowOneContainerAndOpenOnTheFirst) {
    Build(R"(<Dialog class="SpyWindow" name="A">
               <Tab name="First" type="TargetProduct" container="Products"/>
               <Tab name="Second" type="WorkerSlots" container="Workers"/>
               <Node name="Products"/><Node name="Workers"/>
             </Dialog>
             <Tab name="Foreign"/>)");
    Open("A");
    EXPECT_TRUE(At("Products").IsActive() && !At("Workers").IsActive());

    At<WindowTabView>("Second").SimulateClick();
    // Foreign is not one of A's tabs, so selecting it must leave Second chosen and its container
    // showing.
    Spy("A").SelectTab(At<WindowTabView>("Foreign"));
    Play(0.2f);
    EXPECT_EQ(Spy("A").SelectedTab(), WindowTabType::WorkerSlots);
    EXPECT_TRUE(!At("Products").IsActive() && At("Workers").IsActive());
    // The chosen tab grows taller, for which the 0.2 seconds above give it time.
    EXPECT_GT(At("Second/TabImage").GetSize().Y, At("First/TabImage").GetSize().Y);
}

TEST_F(WindowsTest, OpeningAWindowThatNoLevelRegisteredIsAnError) {
    Build(R"(<SpyWindow name="A"/>)");
    // The error is announced before the calls that raise it.
    errors.Expect("NeverDefinedWindow can't be opened: no level has registered it");
    EXPECT_EQ(Windows->OpenWindow<NeverDefinedWindow>(), nullptr);
    EXPECT_EQ(Windows->ForceOpenWindow<NeverDefinedWindow>(), nullptr);
    EXPECT_FALSE(Windows->IsWindowOpened());
}

TEST_F(WindowsTest, ValuesOfAnotherTypeAreAnErrorAndReadAsNone) {
    Build(R"(<SpyWindow name="A"/>)");
    // Has the same layout as SpyParams, so the values can be told apart by type alone.
    struct Other {
        int Value = 0;
    };
    errors.Expect("SpyWindow was opened with values of another type");
    // The parameters are wrapped by hand, which gets past the compile-time check of the typed
    // call. The window still opens but reads no value.
    Windows->OpenWindow(Spy("A"), WindowParams(Other{4}));
    EXPECT_THAT(Spy("A").OpenedWith, ElementsAre(-1));
}

// Exactly the named values are accepted: leaving them out, passing another type or adding one more
// does not compile. A window that names none takes none.
static_assert(Opens<SpyWindow, SpyParams> && Opens<ChildWindow, SpyParams>);
static_assert(!Opens<SpyWindow> && !Opens<SpyWindow, int> && !Opens<SpyWindow, SpyParams, int>);
static_assert(Opens<NeverDefinedWindow> && !Opens<NeverDefinedWindow, SpyParams> && !Opens<NeverDefinedWindow, int>);

} // namespace
} // namespace tillside
