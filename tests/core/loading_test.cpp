/*
 * Runs the sound system and the loading chain against fakes that the tests steer by hand. Sound
 * builds a scene around a SoundSystem and its Music source, and Loading adds a chain of two steps
 * and a window that records what it is told. A step ends when the test completes or fails its
 * work, frames pass through Loading::Pass, and tweens move through Tweens::AdvanceFrame.
 */
#include "core_fixture.h"

#include "core/loading/base_component.h"
#include "core/loading/loading_system.h"
#include "core/media/sound_system.h"
#include "core/ports/chain_steps.h"
#include "core/state/invoke_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace tillside {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Waits for work that the test finishes; each start has work of its own.
struct Step final : BaseComponent {
    // Works[n] belongs to start number n, counted from zero, so the size of the list tells how
    // often the step was started.
    void Start() override { EndAfter(Works.emplace_back().GetTask()); }

    std::vector<TaskSource<>> Works;
};

struct BrokenStep final : BaseComponent {
    // Throws before there is a task that could carry the failure.
    void Start() override { throw Error("no way"); }
};

struct Chains final : ILoadingChains {
    // Ignores both arguments, so a test changes the next chain by assigning Steps before it loads.
    std::vector<BaseComponent*> BuildChain(LoaderState, const EventLoadingParams*) override { return Steps; }

    std::vector<BaseComponent*> Steps;
};

struct Window final : ILoadingWindow {
    void StartLoading(LoaderState, const EventLoadingParams*) override { IsShown = true; }
    // Keeps repeated values too, so that a test can check the whole sequence of reports.
    void UpdateProgress(float value, float) override { Progress.push_back(value); }
    void EndLoading() override { IsShown = false; }

    std::vector<float> Progress;
    bool IsShown = false;
};

struct Sound : CoreTest {
    Sound() {
        AddShippedContent();
        Node& root = Scenes::Current().Create("Test", Templates::Current().FromText("<SoundSystem/>")).GetRoot();
        sound = root.Get<SoundSystem>();
        music = root.FindNode("Music")->Get<AudioSource>();
        // The component comes from the scene, so it is bound as it stands, and this has to precede
        // the Build in Start.
        project.BindComponent(*sound);
    }
    // Runs before the members and the base fixture are destroyed, while everything the scene may
    // use still exists.
    ~Sound() override { Scenes::Current().UnloadAll(); }

    // Kept out of the constructor so that a derived fixture can bind more first: Loading's members
    // call Bind before its constructor body gets here.
    void Start() {
        project.Build();
        project.InjectInto(*sound);
        sound->GetNode().GetScene().Start();
    }

    GameSettings& player = project.Bind<GameSettings>();
    SoundSystem* sound = nullptr;
    AudioSource* music = nullptr;
};

TEST_F(Sound, MusicFadesOutUnlessItIsStartedAgainAndObeysThePlayer) {
    Start();
    sound->PlayMusic(GameSoundType::Music);
    const float volume = music->GetVolume();
    sound->StopMusicWithFade(2);
    // One of the two seconds has passed, so half of the volume is left.
    Tweens::AdvanceFrame(1, 1);
    EXPECT_FLOAT_EQ(music->GetVolume(), volume / 2);

    sound->PlayMusic(GameSoundType::Music);
    // Two more seconds would have finished the old fade, so the full volume shows that the restart
    // cancelled it.
    Tweens::AdvanceFrame(2, 2);
    EXPECT_EQ(music->GetVolume(), volume);
    sound->StopMusicWithFade(2);
    Tweens::AdvanceFrame(2, 2);
    EXPECT_FALSE(music->IsPlaying());

    player.SetMuteMusic(true);
    sound->PlayMusic(GameSoundType::Music);
    EXPECT_TRUE(music->IsMuted());
    EXPECT_FALSE(music->IsPlaying());
}

struct Loading : Sound {
    Loading() {
        chains.Steps = {&first, &second};
        Start();
        loading.Init(&window);
    }
    // ForceTick alone carries the chain from one step to the next; no ordinary Tick is made.
    static void Pass(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            InvokeSystem::ForceTick();
    }

    Step first;
    Step second;
    Window window;
    Chains& chains = project.Bind<Chains>();
    LoadingSystem& loading = project.Bind<LoadingSystem>();
};

TEST_F(Loading, StepsRunTwoFramesApartAndTheMusicStartsAtTheEnd) {
    loading.LoadGame();
    first.Works[0].Complete();
    Pass(1);
    EXPECT_EQ(second.Works.size(), 0);
    Pass(1);
    EXPECT_TRUE(window.IsShown);
    second.Works.at(0).Complete();
    EXPECT_FALSE(window.IsShown);
    // Two steps make each worth half, and each value is reported twice.
    EXPECT_THAT(window.Progress, ElementsAre(0.5f, 0.5f, 1, 1));
    EXPECT_TRUE(music->IsPlaying());

    chains.Steps = {&first};
    loading.ReloadLevel();
    // The reload started the first step a second time, so its work is at index 1. With a single
    // step the chain ends here without a frame passing.
    first.Works.at(1).Complete();
    EXPECT_FALSE(loading.IsLoading());
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(Loading, NothingOfADroppedChainMovesTheNewOne) {
    loading.LoadLevel();
    loading.LoadLevel();
    // Works[0] is from the first load, which the second one replaced; the current step waits for
    // Works[1].
    first.Works[0].Complete();
    EXPECT_EQ(loading.GetCurrentStep(), &first) << "ended by the work of the dropped chain";

    // Ending the step begins the two-frame wait for the second one, and the next load drops that
    // wait. Five frames would be enough to reveal a leftover. The three starts are one for each
    // LoadLevel.
    first.Works[1].Complete();
    loading.LoadLevel();
    Pass(5);
    EXPECT_EQ(first.Works.size(), 3) << "started again by the countdown of the dropped chain";
    EXPECT_EQ(second.Works.size(), 0);
}

TEST_F(Loading, AFailureIsReportedAndStopsTheChain) {
    loading.LoadGame();
    EXPECT_FALSE(ExceptionReports::HasReported());
    first.Works[0].Fail(std::make_exception_ptr(Error("too late")));
    Pass(5);
    EXPECT_TRUE(ExceptionReports::HasReported());

    BrokenStep broken;
    chains.Steps = {&broken, &second};
    loading.LoadGame();
    // Five frames are more than the two that a healthy chain needs to reach its second step.
    Pass(5);
    chains.Steps = {};
    loading.LeaveEvent();

    EXPECT_EQ(second.Works.size(), 0);
    // One report for each load, in order: failed work, a throw from Start, and an empty chain,
    // which counts as a failure as well.
    EXPECT_THAT(reports, ElementsAre(HasSubstr("too late"), HasSubstr("BrokenStep exception: [Error] [no way]"),
                                     "GameComponentException: The loading chain LeaveEvent has no steps"));
}

} // namespace

} // namespace tillside
