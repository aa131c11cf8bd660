/*
 * Steps an engine through its frames and checks what each frame lets the game see: input, pauses,
 * quitting, heap use and sound. The input tests post events first and read them back only after a
 * Step, so every expectation depends on how many steps came before it. The last two tests open the
 * real mixer on SDL's dummy driver and use its own voices and audio callback rather than a played
 * scene.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/frame/time.h"
#include "support/engine/engine_test.h"

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sanitizer/allocator_interface.h>
#include <thread>

namespace tillside {
namespace {

using FrameLoop = EngineTest;
using namespace std::chrono_literals;

// All four events are posted before the first Step, yet they are spread over two frames. The move
// to {50, 10} and the release wait behind the press, so the first frame still has the pointer at
// {10, 10}. The second frame then reports 50 - 10 = 40 as its delta. Merged into one frame, the
// press and release could cancel out and the click would be lost.
TEST_F(FrameLoop, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input& input = Input::Current();
    input.PostPointerMove({10, 10});
    input.PostPointerButton(true);
    input.PostPointerMove({50, 10});
    input.PostPointerButton(false);
    Step();
    EXPECT_TRUE(input.PointerWentDown());
    EXPECT_EQ(input.GetPointer(), (Vec2{10, 10}));
    EXPECT_EQ(input.GetPointerDelta(), Vec2());
    Step();
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_EQ(input.GetPointerDelta(), (Vec2{40, 0}));
}

TEST_F(FrameLoop, TypingKeepsItsOrder) {
    Input& input = Input::Current();
    input.PostText("a");
    input.PostKey(Key::Backspace, true);
    input.PostKey(Key::Backspace, false);
    input.PostText("b");
    std::string seen;
    // By frame the pieces are "a", "<", "b" and nothing. The fourth step proves that typed text
    // lasts for one frame only.
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        seen += fmt::format("{}{}|", input.GetTypedText(), input.KeyWentDown(Key::Backspace) ? "<" : "");
    }
    EXPECT_EQ(seen, "a|<|b||");
}

// Three minimised steps and one restored step give four polls, but the frame count rises by one.
// The repeated SetMinimised(true) must not raise a second pause.
TEST_F(FrameLoop, AMinimisedGameOnlyPolls) {
    int polls = 0;
    std::vector<bool> pauses;
    engine.OnFrameBegin.Add(&engine, [&] { ++polls; });
    engine.OnPause.Add(&engine, [&](bool paused) { pauses.push_back(paused); });
    const int frame = Time::Frame();
    engine.SetMinimised(true);
    engine.SetMinimised(true);
    Step(3);
    engine.SetMinimised(false);
    Step();
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(Time::Frame(), frame + 1);
    EXPECT_EQ(pauses, (std::vector{true, false}));
}

// The handler raises the signal and then throws, so both land in one frame. The run must outlive
// the error and still act on the signal, whose quit request is answered here with a restart.
// OnQuit is raised once even so.
TEST_F(FrameLoop, ASignalAsksToQuitAndAFaultDoesNotEndTheRun) {
    int quits = 0;
    errors.Expect("a fault");
    engine.OnFrameBegin.Add(&engine, [] {
        std::raise(SIGTERM);
        throw Error("a fault");
    });
    engine.OnQuitRequested.Add(&engine, [this] { engine.Restart(); });
    engine.OnQuit.Add(&engine, [&] { ++quits; });
    EXPECT_EQ(engine.Run(), Engine::Outcome::Restart);
    EXPECT_EQ(quits, 1);
}

#if __has_feature(address_sanitizer)
TEST_F(FrameLoop, AQuietFrameAllocatesNothing) {
    // The hook is a plain function pointer and can capture nothing, hence a static counter. Being
    // thread_local, it leaves other threads' allocations out of the count.
    static thread_local int allocations = 0;
    ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                                          [](const volatile void*) {}));
    Show(R"(<Canvas><ScrollArea><Image sprite="soft"/><Text outline="6" text="&lt;sprite name=hard>12K"/>
        <SliderBar/></ScrollArea></Canvas>)");
    MoveTo(PixelOf(Find("SliderBar")));
    const auto countInOneFrame = [this] {
        allocations = 0;
        Step();
        engine.Draw();
        return allocations;
    };
    // A first count above zero proves that the hook works, without which the final zero would mean
    // nothing. The middle call is a warm-up whose result is ignored.
    EXPECT_GT(countInOneFrame(), 0);
    countInOneFrame();
    EXPECT_EQ(countInOneFrame(), 0);
}
#endif

TEST_F(FrameLoop, WithoutASoundDeviceATrackStillRunsItsLength) {
    auto& source = *Show("<AudioSource/>").Get<AudioSource>();
    source.Play("Tap", false);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }, 3));
    source.Play("Tap", true);
    RunFor(3);
    EXPECT_TRUE(source.IsPlaying());
}

// A streamed track sounds beside the channels' sounds, and one streams at a time.
TEST_F(FrameLoop, ATrackStreamsUntilItIsStoppedOrReplacedBesideTheOtherSounds) {
    // SDL reads the variable when audio is initialised, so it must be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer& mixer = Mixer::Current();
    mixer.Open();
    const Asset* tap = Assets::Current().FindByName("sounds", "Tap", ".wav");
    ASSERT_NE(tap, nullptr);

    const auto first = mixer.Stream(*tap, 1, true);
    ASSERT_TRUE(first);
    const auto sound = mixer.Play(*tap, 1, true);
    ASSERT_TRUE(sound);
    EXPECT_TRUE(mixer.IsSounding(*first));
    const auto second = mixer.Stream(*tap, 0.5F, true);
    ASSERT_TRUE(second);
    EXPECT_FALSE(mixer.IsSounding(*first));
    EXPECT_TRUE(mixer.IsSounding(*second));
    // A voice that was replaced no longer reaches the one that took its place.
    mixer.Stop(*first);
    EXPECT_TRUE(mixer.IsSounding(*second));
    mixer.Stop(*second);
    EXPECT_FALSE(mixer.IsSounding(*second));
    EXPECT_TRUE(mixer.IsSounding(*sound));
}

// While the game is away the sound device's thread mixes nothing, not even silence; and a paused mixer still closes.
TEST_F(FrameLoop, APausedMixerLeavesTheDeviceAsleepUntilItResumes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer& mixer = Mixer::Current();
    mixer.Open();
    // The callback runs on SDL's audio thread and cannot capture, so the counter has to be both
    // static and atomic.
    static std::atomic<int> mixes = 0;
    Mix_SetPostMix([](void*, Uint8*, int) { ++mixes; }, nullptr);
    const auto mixesOver = [](std::chrono::milliseconds span) {
        const int before = mixes;
        std::this_thread::sleep_for(span);
        return mixes - before;
    };
    ASSERT_GT(mixesOver(300ms), 0);

    mixer.SetPaused(true);
    // A mix already under way when the pause came may still be counted, so this first span is
    // thrown away.
    mixesOver(100ms);
    EXPECT_EQ(mixesOver(300ms), 0);
    mixer.SetPaused(false);
    EXPECT_GT(mixesOver(300ms), 0);
    mixer.SetPaused(true);
}

} // namespace
} // namespace tillside
