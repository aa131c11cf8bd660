/*
 * Moves tweens and sequences by hand, without an engine or real time, and checks the value they
 * leave and the calls they make. ToTen starts an even run from 0 to 10 in one second that writes
 * to value, Note makes a callback that adds its word to calls, and Run passes one frame. The value
 * begins at -1, outside that run, which shows when nothing has written to it.
 */
#include "engine/base/app_state.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
protected:
    Tween ToTen(const Object* by) {
        return Tweens::Float(by, 0, 10, 1, [this](float next) { value = next; }).SetEase(Ease::Linear);
    }
    Callback<> Note(std::string what) {
        return {&owner, [this, what = std::move(what)] { calls.push_back(what); }};
    }
    static void Run(float seconds) { Tweens::AdvanceFrame(seconds, seconds); }

    AppStates application;
    Object owner;
    float value = -1;
    std::vector<std::string> calls;
};

TEST_F(TweenTest, DelaysLoopsAndEndsExactly) {
    const Tween tween = ToTen(&owner).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
    std::vector<float> values;
    // The delay takes 0.25 and half of the next step, so 0.25 of the first loop is played: 2.5. A
    // second later the way back is 0.25 in: 7.5. The step of 5 overshoots and must land on 0.
    for (const float step : {0.25f, 0.5f, 1.0f, 5.0f, 1.0f}) {
        Run(step);
        values.push_back(value);
    }
    EXPECT_THAT(values, ElementsAre(-1, 2.5f, 7.5f, 0, 0));
    EXPECT_THAT(calls, ElementsAre("done"));
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, OnlyCompletingRunsTheLastCall) {
    auto shortLived = std::make_unique<Object>();
    ToTen(shortLived.get()).OnComplete(Note("orphaned"));
    // The note itself belongs to the living owner, so only the end of the tween's own object can
    // silence it.
    shortLived.reset();
    ToTen(&owner).OnComplete(Note("killed")).Kill();
    Run(2);
    EXPECT_EQ(value, -1);
    ToTen(&owner).OnComplete(Note("completed")).Complete();
    EXPECT_EQ(value, 10);
    EXPECT_THAT(calls, ElementsAre("completed"));
}

TEST_F(TweenTest, EachClockMovesItsOwn) {
    // Both advances run for each clock, and their four steps differ, so the value tells which one
    // moved the tween: 0.125 gives 1.25, 0.75 gives 7.5.
    for (const auto& [clock, expected] : {std::pair{TweenClock::Scaled, 1.25f},
                                          {TweenClock::Unscaled, 2.5f},
                                          {TweenClock::Manual, 5.0f},
                                          {TweenClock::ManualUnscaled, 7.5f}}) {
        ToTen(&owner).SetClock(clock);
        Tweens::AdvanceFrame(0.125f, 0.25f);
        Tweens::AdvanceManual(0.5f, 0.75f);
        EXPECT_EQ(value, expected);
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, ReaimingGoesOnFromWhereItIs) {
    const Tween tween = ToTen(&owner);
    Run(0.5f);
    tween.Retarget(Vec3::All(-5));
    // The new run goes from 5 to -5 over a full second again, so half a second brings it to 0.
    Run(0.5f);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, ASequencePlaysInOrderEvenInOneLongFrame) {
    Node& node = Scenes::Current().Create("Test", Templates::Current().FromText("<Node/>")).GetRoot();
    Sequence(&owner)
        .AppendCallback(Note("first"))
        .Append(Tweens::MoveLocal(node, {4, 0}, 0.1f))
        .Join(Tweens::PunchScale(node, Vec3::All(1), 0.3f))
        .AppendCallback(Note("second"))
        .Append(Tweens::MoveLocalY(node, 3, 0.7f))
        .OnComplete(Note("done"));
    Run(0.05f);
    EXPECT_GT(node.GetScale().X, 1.5f);
    // One frame covers all that is left: the second move must keep the x of 4 from the first, and
    // the punch must give the scale back.
    Run(60);
    EXPECT_EQ(node.GetLocalPosition(), Vec3(4, 3));
    EXPECT_EQ(node.GetScale(), Vec3::All(1));
    EXPECT_THAT(calls, ElementsAre("first", "second", "done"));
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallsUntilOneKillsIt) {
    Sequence sequence(&owner);
    sequence.Append(ToTen(&owner)).AppendCallback(Note("lap"));
    sequence.AppendCallback({&owner, [&] {
                                 // The fifth lap was noted just before, so the sequence is killed
                                 // from inside its own callback. The 40 frames last 12 seconds,
                                 // enough for more laps if it went on.
                                 if (calls.size() == 5)
                                     sequence.Kill();
                             }});
    sequence.SetLoops(Tween::Forever);
    for (int frame = 0; frame < 40; ++frame)
        Run(0.3f);
    EXPECT_EQ(calls.size(), 5U);
    EXPECT_EQ(value, 10);
}

} // namespace
} // namespace tillside
