/*
 * Covers the game's state: pausing, scheduled calls, parameters, progresses, flags and the
 * recorded version. Callbacks made by Note leave their label in heard, so order and number of
 * events can be compared at once. Saving is tested as a round trip: GetData gives a record, Store
 * puts it into stored, ResetGameLogic empties the level and Load reads the record back.
 */
#include "core_fixture.h"

#include "core/lifecycle/version_control_system.h"
#include "core/state/double_progress_data.h"
#include "core/state/game_flags.h"
#include "core/state/game_progress_factory.h"
#include "core/state/game_system.h"
#include "core/state/invoke_system.h"
#include "engine/base/error.h"
#include "engine/frame/time.h"
#include "engine/platform/version.h"

namespace tillside {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GameStates : public CoreTest {};

TEST_F(GameStates, ComingBackResumesOnlyAPauseThatTheBackgroundAloneCaused) {
    // Each letter is one call, made in order after StartGame. A pause has no effect during loading
    // (PBR). Going to the background twice still resumes (LBBR). A pause by the player holds
    // whether it came before the background (LPBR), during it (LBPR) or after a return (LBRPR).
    const std::pair<std::string_view, GameState> cases[] = {
        // Loaded, Paused, to the Background, Returned.
        {"PBR", GameState::Loading}, {"LBR", GameState::Play},   {"LBBR", GameState::Play},
        {"LPBR", GameState::Pause},  {"LBPR", GameState::Pause}, {"LBRPR", GameState::Pause},
    };
    const std::map<char, void (GameSystem::*)()> actions = {{'L', &GameSystem::LoadedGame},
                                                            {'P', &GameSystem::PauseGame},
                                                            {'B', &GameSystem::PauseForBackground},
                                                            {'R', &GameSystem::ResumeFromBackground}};
    for (const auto& [story, expected] : cases) {
        // The scale is shared by all games, so a story that ended paused would leave 0 behind for
        // the next one.
        Time::SetScale(1);
        GameSystem game;
        game.StartGame();
        for (const char action : story)
            (game.*actions.at(action))();
        EXPECT_EQ(game.GetState(), expected) << story;
        EXPECT_EQ(Time::GetScale(), expected == GameState::Pause ? 0 : 1) << story;
    }
}

// Cancelling compares owner and method, so the tests need methods that can be named twice.
struct Scheduler : CoreTest {
    void First() { heard.emplace_back("first"); }
    void Second() { heard.emplace_back("second"); }
};

TEST_F(Scheduler, CountsSecondsAndFramesApartFromTheExternalCall) {
    InvokeSystem::StartInvoke(Note("seconds"), Seconds(5));
    InvokeSystem::StartInvoke(Note("frames"), Frames(2));
    // There is room for one external call, so the next StartExternalInvoke replaces this one.
    InvokeSystem::StartExternalInvoke(Note("replaced"), Frames(1));
    InvokeSystem::StartExternalInvoke(Note("external"), Frames(2));
    InvokeSystem::Tick(4);
    // Tick moved the ordinary calls, leaving one second and one frame. ForceTick moves just the
    // external call, which now has one frame left; had it counted for the others, "frames" would
    // be heard already.
    InvokeSystem::ForceTick();
    EXPECT_THAT(heard, IsEmpty());

    // A frame without time finishes "frames", and the next Tick brings the waiting time to 4 + 0 +
    // 1 = 5 seconds.
    InvokeSystem::Tick(0);
    InvokeSystem::Tick(1);
    InvokeSystem::NextFrame(Note("cleared"));
    // Drops the ordinary calls and spares the external one, which runs on the next ForceTick. The
    // second ForceTick shows that it does not run again.
    InvokeSystem::Clear();
    InvokeSystem::Tick(1);
    InvokeSystem::ForceTick();
    InvokeSystem::ForceTick();
    EXPECT_THAT(heard, ElementsAre("frames", "seconds", "external"));
}

TEST_F(Scheduler, CancelsByOwnerAndMethod) {
    const InvokeCallback first{this, &Scheduler::First};
    const InvokeCallback second{this, &Scheduler::Second};
    for (const InvokeCallback& call : {first, second, first, second})
        InvokeSystem::NextFrame(call);
    // With true the call is refused when its owner already has one waiting.
    InvokeSystem::NextFrame(Note("the owner has a call already"), true);
    // Without the flag one of the two matching calls goes, with it both do. Of first, second,
    // first, second a single first remains.
    InvokeSystem::CancelInvoke(first);
    InvokeSystem::CancelInvoke(second, true);
    InvokeSystem::Tick(0);
    EXPECT_THAT(heard, ElementsAre("first"));
    EXPECT_FALSE(InvokeSystem::IsExisting(first));
}

TEST_F(Scheduler, APassSurvivesWhatItsCallsDo) {
    // Owns one of the queued calls and is destroyed while the pass is running.
    auto owner = std::make_unique<Object>();
    InvokeSystem::NextFrame({this, &Scheduler::First});
    // The error is reported and the pass goes on to the calls after it.
    InvokeSystem::NextFrame({this, [] { throw Error("broken"); }});
    // Changes the queue from within. The owner's death silences its call, and the cancel removes
    // the First still waiting, since the earlier one has run. Of the new calls, "same pass" runs,
    // and then the queued Clear drops the one behind it.
    InvokeSystem::NextFrame({this, [&] {
                                 owner.reset();
                                 InvokeSystem::CancelInvoke({this, &Scheduler::First});
                                 InvokeSystem::NextFrame(Note("same pass"));
                                 InvokeSystem::NextFrame({this, &InvokeSystem::Clear});
                                 InvokeSystem::NextFrame(Note("cleared"));
                             }});
    InvokeSystem::NextFrame({this, &Scheduler::Second});
    InvokeSystem::NextFrame({this, &Scheduler::First});
    InvokeSystem::NextFrame({owner.get(), [] { ADD_FAILURE(); }});
    InvokeSystem::Tick(0);
    InvokeSystem::Tick(0);
    EXPECT_THAT(heard, ElementsAre("first", "second", "same pass"));
    // Takes the expected error out, which leaves the list empty.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("broken")));
}

struct Params : CoreTest {
    static constexpr auto Owner = GameParamOwnerType::CurrencySystem;

    Params() { project.Build(); }
};

TEST_F(Params, LevelParamsComeBackFromTheSaveAndGlobalOnesOutlastTheLevel) {
    GameParam& hard = params.CreateParam(Owner, GameParamType::Hard, 7, {.Global = true});
    hard.UpdatedEvent.Add(Note("hard"));
    params.CreateParam(Owner, GameParamType::Soft, -2.9).UpdatedEvent.Add(Note("soft"));
    Store(params.GetData());
    // The global parameter is not part of the record.
    EXPECT_EQ(stored["GAME_PARAMS"], R"({"Items":[{"Owner":1,"Type":1,"Value":-2.9}]})");

    params.ResetGameLogic();
    // With true the level's parameter is not restored, although its record is there; with false it
    // is.
    params.Load(true);
    EXPECT_EQ(params.GetParam(Owner, GameParamType::Soft), nullptr);

    params.Load(false);
    // The global value went through the reset, so 7 becomes 8, but its listener did not: heard
    // stays empty.
    hard.Change(1);
    params.GetParam(Owner, GameParamType::Soft)->Change(0);
    // The whole part is cut toward zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(params.GetParam(Owner, GameParamType::Soft)->GetIntValue(), -2);
    EXPECT_EQ(params.GetParamValue(Owner, GameParamType::Hard), 8);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Params, AGlobalParamHidesTheLevelsAndIsOnlyReplacedOnRequest) {
    GameParam& global = params.CreateParam(Owner, GameParamType::Soft, 1, {.Global = true});
    global.UpdatedEvent.Add(Note("global"));
    params.CreateParam(Owner, GameParamType::Soft, 2);
    // A global parameter that exists is returned as it is, so the 3 is ignored.
    EXPECT_EQ(params.CreateParam(Owner, GameParamType::Soft, 3, {.Global = true}).GetValue(), 1);

    stored["GAME_PARAMS"] = R"({"Items":[{"Owner":1,"Type":1,"Value":4}]})";
    params.Load(false);
    // The loaded 4 went to the global parameter, which hides the level's. The level's own value is
    // still 2 and is read by passing true.
    EXPECT_EQ(global.GetValue(), 4);
    EXPECT_EQ(params.GetParamValue(Owner, GameParamType::Soft, true), 2);

    // Redraw writes the 5 into the existing object, so the old reference sees 5 + 1 = 6 and its
    // listener stays attached.
    params.CreateParam(Owner, GameParamType::Soft, 5, {.Global = true, .Redraw = true}).Change(1);
    EXPECT_EQ(global.GetValue(), 6);
    EXPECT_THAT(heard, ElementsAre("global"));
}

TEST_F(Params, ADamagedRecordIsAFailureAndNotAFreshStart) {
    // The text breaks off in the middle of an item. Load throws instead of starting empty, and the
    // name of the record is heard.
    stored["GAME_PARAMS"] = R"({"Items":[{"Owner":1,)";
    EXPECT_THROW(params.Load(false), Error);
    EXPECT_THAT(heard, ElementsAre("GAME_PARAMS"));
}

struct Progresses : CoreTest {
    Progresses() {
        project.BindSelf<Pool<GameProgress>>(1);
        project.Build();
    }
    // Owner and type are the same for all, so the id alone tells them apart. An id in use gives
    // back the existing progress.
    GameProgress& Create(double target, ProgressOptions options) {
        return factory.CreateProgress(GameProgressOwnerType::OrderSystem, GameParamType::Timer, target, options);
    }
    GameProgress* Find(int id) {
        return factory.GetProgress(GameProgressOwnerType::OrderSystem, GameParamType::Timer, id);
    }

    GameProgressFactory& factory = project.Bind<GameProgressFactory>();
};

TEST_F(Progresses, OnlyActiveTimersRunAndALoopDropsItsOvershoot) {
    GameProgress& looped = Create(60, {.Id = 1, .Looped = true, .Updatable = true});
    GameProgress& once = Create(60, {.Id = 2, .Updatable = true});
    const GameProgress& counter = Create(60, {.Id = 3});
    const GameProgress& paused = Create(60, {.Id = 4, .Updatable = true}).Pause();
    looped.CompletedEvent.Add(Note("looped"));
    once.CompletedEvent.Add(Note("once"));

    // The looped one passes 60 and restarts from 0, not from 1, so the next two seconds bring it
    // to 2. The other stops at 60 and completes once.
    factory.Tick(61);
    factory.Tick(2);
    EXPECT_THAT(heard, ElementsAre("looped", "once"));
    EXPECT_EQ(looped.GetCurrentValue(), 2);
    EXPECT_EQ(once.ToString(), "60 / 60");
    EXPECT_EQ(counter.GetCurrentValue() + paused.GetCurrentValue(), 0);

    // The id exists, so the new target of 5 is ignored and the finished progress comes back.
    // ResetIfExist clears its value but keeps the target of 60.
    EXPECT_TRUE(Create(5, {.Id = 2}).IsCompleted());
    EXPECT_EQ(Create(5, {.Id = 2, .ResetIfExist = true}).ToString(), "0 / 60");
}

TEST_F(Progresses, OneThatReleasesItselfCostsItsNeighbourNoTime) {
    GameProgress& first = Create(1, {.Id = 1, .Updatable = true});
    const GameProgress& second = Create(10, {.Id = 2, .Updatable = true});
    // Removes the progress while the factory is still ticking; its neighbour must get its second
    // all the same.
    first.CompletedEvent.Add(this, [&] { factory.RemoveProgress(&first); });
    first.RemoveEvent.Add(Note("removed"));
    // Asks for the removal again from within the removal, which must neither repeat the event nor
    // release the object twice.
    first.RemoveEvent.Add(this, [&] { factory.RemoveProgress(&first); });

    factory.Tick(1);
    EXPECT_EQ(second.GetCurrentValue(), 1);
    EXPECT_EQ(Find(1), nullptr);
    EXPECT_THAT(heard, ElementsAre("removed"));
    // An object released twice could be handed out twice, and both ids would then share it.
    EXPECT_NE(&Create(1, {.Id = 3}), &Create(1, {.Id = 4}));
}

TEST_F(Progresses, OnlyThoseMarkedForSavingComeBack) {
    Create(10, {.Id = 1, .Updatable = true, .Save = true}).Pause().SetCurrent(4.5);
    Create(10, {.Id = 2});
    Create(10, {.Id = 3, .Global = true}).SetCurrent(3);
    const SaveData saved = factory.GetData();
    EXPECT_THAT(saved.JsonData, HasSubstr(R"({"Owner":5,"OwnerId":1,"State":3,"Type":13,"Target":10)"));
    Store(saved);

    factory.ResetGameLogic();
    EXPECT_EQ(Find(1), nullptr);
    factory.Load(false);
    // The restored progress has to write the same record again, so nothing was lost on the way.
    EXPECT_EQ(factory.GetData().JsonData, stored["PROGRESSES"]);
    // Neither saved nor global, so the reset ended it, while the global one kept its value of 3.
    EXPECT_EQ(Find(2), nullptr);
    EXPECT_EQ(Find(3)->GetCurrentValue(), 3);
}

TEST_F(Progresses, AStandAloneCountdownCompletesOneTickLate) {
    DoubleProgressData countdown(10);
    countdown.OnProgressUpdate.Add(Note("update"));
    countdown.OnProgressCompleted.Add(Note("completed"));
    // Reaches the target of 10 but reports just an update. Completion follows on the next tick,
    // which sends no further update.
    countdown.Tick(10);
    EXPECT_FALSE(countdown.IsProgressCompleted());
    countdown.Tick(1);
    // These three calls add one more completion between them and no update.
    countdown.SetCurrent(11);
    countdown.SetTarget(20);
    countdown.SetCurrent(20);
    EXPECT_THAT(heard, ElementsAre("update", "completed", "completed"));
}

struct Flags : CoreTest {
    GameFlags flags;
};

TEST_F(Flags, AFlagStaysInTheScopeThatItWasFirstSetIn) {
    flags.OnFlagSet.Add(Note<GameFlag>("set"));
    flags.OnFlagRemove.Add(Note<GameFlag>("removed"));
    flags.Set(GameFlag::StoreOpened);
    // The flag is set already, so it is not moved to the other scope, and the two calls raise one
    // event between them.
    flags.Set(GameFlag::StoreOpened, FlagScope::Global);
    // Announced as a removal, yet the flag is still found, because it lives in the scope of the
    // first Set.
    flags.Remove(GameFlag::StoreOpened, FlagScope::Global);
    EXPECT_TRUE(flags.Has(GameFlag::StoreOpened));
    EXPECT_THAT(heard, ElementsAre("set", "removed"));
}

TEST_F(Flags, AnInterruptedTutorialDoesNotComeBackAsRunning) {
    flags.Set(GameFlag::TutorialRunning);
    flags.Set(GameFlag::StoreOpened);
    flags.Set(GameFlag::BattlePass, FlagScope::Global);
    Store(flags.GetData());
    flags.ResetGameLogic();
    flags.Load(false);
    // The record holds the two level flags, the running tutorial included. It is dropped while
    // loading, which leaves 3. The global flag is in neither text and outlasts the reset.
    EXPECT_EQ(stored["FLAGS"], R"({"Items":[1,3]})");
    EXPECT_EQ(flags.GetData().JsonData, R"({"Items":[3]})");
    EXPECT_TRUE(flags.Has(GameFlag::BattlePass));
}

class Versions : public CoreTest {};

TEST_F(Versions, OnlyAChangeOfVersionIsAnnouncedAndOnlyOnce) {
    // Doubled braces stand for single ones in the format, which gives the record that the present
    // version writes.
    const std::string present = fmt::format(R"({{"LastRecordedVer":"{}"}})", ApplicationVersion());
    // A missing, an unreadable and an equal record stay silent; just a readable record of another
    // version is announced.
    const std::pair<std::string, int> cases[] = {
        {"", 0}, {"damaged", 0}, {present, 0}, {R"({"LastRecordedVer":"0.0.0"})", 1}};
    for (const auto& [record, expected] : cases) {
        stored["LAST_RECORDED_VER"] = record;
        VersionControlSystem versions;
        int announced = 0;
        versions.OnAppUpdated.Add(this, [&] { ++announced; });
        EXPECT_TRUE(versions.Load(false));
        versions.CheckAppUpdated();
        // The second check must add nothing, so the count stays at one after a change.
        versions.CheckAppUpdated();
        EXPECT_EQ(announced, expected) << record;
        // Whatever was loaded, the present version is what gets saved next.
        EXPECT_EQ(versions.GetData().JsonData, present);
    }
}

} // namespace

} // namespace tillside
