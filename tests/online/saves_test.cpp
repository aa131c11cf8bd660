/*
 * Checks which progress survives the end of a run. The tests set a progress value, end the run by
 * closing, killing or starting anew, and read the value back in the next one. An offline start
 * shows what the device kept; an online start prefers the snapshot of the server when there is
 * one. Uploads counts recorded requests, so tests clear the record before a stretch that must send
 * nothing. Damage is written into the device's store between runs, while no game is using it.
 */
#include "core/lifecycle/exception_reports.h"
#include "core/loading/level_system.h"
#include "core/settings/game_settings.h"
#include "core/state/game_flags.h"
#include "engine/base/error.h"
#include "engine/storage/files.h"
#include "online/saves/event_save_wrapper.h"
#include "online_play.h"

namespace tillside {
namespace {

using testing::HasSubstr;
using testing::Not;

class Saving : public OnlinePlay {
protected:
    // SetUp schedules this event from a day ago to two days ahead, so it is live when a game
    // starts.
    static constexpr const char* EventName = "Summer Fair";

    // The server keeps the saves of the events that it runs.
    void SetUp() override { world.Server.ScheduleEvents({{EventName, TimeSpan::FromDays(-1), TimeSpan::FromDays(2)}}); }

    // Saving as inside a live event, in place of the main game's.
    Task<> EnterEvent() {
        auto& saves = game.Get<SaveSystem>();
        saves.ResetGameLogic();
        saves.RegisterSaveWrapper(game.Get<Container>().Create<EventSaveWrapper>(EventName));
        saves.SetLevelContainer(nullptr);
        // The task is handed back without being awaited. After half a second it is done if the
        // event's save was obtained and still pending if not, which callers tell apart with
        // IsDone.
        const Task<> restored = saves.LoadCloudSave();
        game.RunFor(0.5f);
        return restored;
    }
};

TEST_F(Saving, ANewAccountShowsItsIdAndKeepsItsProgressInTheCloud) {
    game.Begin(OverSockets());
    ASSERT_TRUE(game.RunUntil([this] { return Uploads() > 0; }, 60));
    EXPECT_EQ(game.TextOf("GameLoader/Uid"), "UID: 1");
    game.RunUntilPlaying();
    game.GoToLevel(2);
    SetProgress(game, 7);
    game.Close();

    // SQLite can keep recent writes in two files beside the database. All three go, so the next
    // start can get the 7 and the level only from the cloud.
    for (const char* suffix : {"", "-wal", "-shm"})
        RemoveFile(StorePath() + suffix);
    game.Start(OverSockets());
    EXPECT_EQ(ProgressOf(game), 7);
    EXPECT_EQ(game.Get<LevelSystem>().GetLevelId(), 2);
}

TEST_F(Saving, ClosingWaitsForASlowUpload) {
    game.Start(PastTutorial());
    world.Server.Fail("POST /api/snapshot", Fault::Delay(2));
    game.Get<ISaveSystem>().SaveToCloud();
    // The slow upload was asked for before this change, so closing has to save once more behind it
    // for the 7 to arrive.
    SetProgress(game, 7);
    game.Restart();
    EXPECT_EQ(ProgressOf(game), 7);
}

TEST_F(Saving, TheDeviceIsWrittenEveryFewSecondsAndTheCloudEveryMinute) {
    game.Start(PastTutorial());
    SetProgress(game, 1);
    // This passes the cloud's minute, so 1 goes up. The 3.1 seconds further down are enough for a
    // write to the device but not for another upload: offline finds 2, online finds 1.
    game.RunFor(61);
    SetProgress(game, 2);
    game.Get<GameSettings>().SetMuteMusic(true);
    game.RunFor(3.1f);

    game.Start(Offline());
    EXPECT_EQ(ProgressOf(game), 2);
    EXPECT_TRUE(game.Get<GameSettings>().IsMuteMusic);
    game.Start(PastTutorial());
    EXPECT_EQ(ProgressOf(game), 1);
}

TEST_F(Saving, AnUploadInTheFrameOfALocalSaveHoldsWhatChangedBetweenThem) {
    game.Start(PastTutorial());
    game.Get<ISaveSystem>().Save();
    // The local save has already collected its data in this frame. The upload must collect afresh,
    // since the kill leaves no later chance to save the 7.
    SetProgress(game, 7);
    Upload();
    game.KillAndRestart();
    EXPECT_EQ(ProgressOf(game), 7);

    game.Start(Offline());
    game.Get<ISaveSystem>().Save();
    SetProgress(game, 8);
    // With no server to reach, the request for a cloud save must still write the 8 to the device.
    game.Get<ISaveSystem>().SaveToCloud();
    game.KillAndRestart();
    EXPECT_EQ(ProgressOf(game), 8) << "on the device";
}

TEST_F(Saving, ASnapshotThatIsOnlyPartlyAppliedIsReportedAndNotSaved) {
    errors.Expect("LoadGlobalParams || LoadSaveFailed with exception: out of order");
    PlayOnce(Offline(), 7);
    game.Start(Offline());
    SetProgress(game, 8);
    GameParam& param = *game.Get<GameParamFactory>().GetParam(Owner, GameParamType::Counter);
    // Loading sets the counter, which fires this listener, and the exception breaks the load off
    // part of the way through.
    param.UpdatedEvent.Add(&game.Get<ISaveSystem>(), [] { throw Error("out of order"); });

    game.Get<ISaveSystem>().LoadData();
    game.WaitFor("CriticalErrorWindow");
    // What is in memory may now mix loaded and older values, so this call must write nothing; the
    // next start finds 7, not 8.
    game.Get<ISaveSystem>().Save();
    game.KillAndRestart();
    EXPECT_EQ(ProgressOf(game), 7);
}

TEST_F(Saving, NothingIsSavedDuringATutorialOrAChat) {
    PlayOnce(PastTutorial(), 7);
    for (const GameFlag script : {GameFlag::TutorialRunning, GameFlag::ChatIsRunning}) {
        game.Start(PastTutorial());
        world.Server.ClearRequests();
        game.Get<GameFlags>().Set(script);
        SetProgress(game, 8);
        game.Get<ISaveSystem>().Save();
        // Four seconds exceed the interval of the device's own saves, so Save, the timer and Close
        // all get their chance to write the 8.
        game.RunFor(4);
        game.Close();
        EXPECT_EQ(Uploads(), 0u);
        game.Start(Offline());
        EXPECT_EQ(ProgressOf(game), 7);
    }
}

TEST_F(Saving, AfterAReportNothingIsSavedWhoeverSwitchesSavingOn) {
    errors.Expect("ExceptionSend: InitSceneObjectsExc");
    PlayOnce(PastTutorial(), 7);
    game.Start(PastTutorial());
    world.Server.ClearRequests();
    SetProgress(game, 666);
    ExceptionReports::SendExceptionToServer(ExceptionType::InitSceneObjectsExc, "Oven || Failed");
    game.WaitFor("CriticalErrorWindow");

    auto& saves = game.Get<SaveSystem>();
    // None of these calls may lift the block that the report has set, and DeleteSave must not wipe
    // the 7 that the last start looks for.
    saves.SetActive(true);
    saves.RemoveBlockOnQuitSaveLoad();
    saves.DeleteSave();
    game.RunFor(4);
    Upload();
    EXPECT_EQ(Uploads(), 0u);
    EXPECT_THAT(world.Server.GetRequests("POST /api/exceptions").at(0).Body,
                testing::AllOf(HasSubstr("MAIN_DATA"), HasSubstr(R"("text":"Oven || Failed")")));

    game.Start(Offline());
    EXPECT_EQ(ProgressOf(game), 7);
}

TEST_F(Saving, ASystemThatCannotGiveItsRecordLeavesTheLastSaveWhole) {
    struct Broken final : ILoadSystem {
        bool Load(bool) override { return true; }
        SaveData GetData() override { throw Error("out of order"); }
    };

    errors.Expect("GetSaveException: out of order");
    PlayOnce(PastTutorial(), 7);
    game.Start(PastTutorial());
    world.Server.ClearRequests();
    {
        Container scope(&game.Get<Container>());
        scope.Bind<Broken>();
        scope.Build();
        // The save system collects from this scope until the block ends, so the upload has to
        // happen inside it. One failing record gives up the whole save, and the 8 is not written
        // without it.
        game.Get<ISaveSystem>().SetLevelContainer(&scope);
        SetProgress(game, 8);
        game.Step();
        Upload();
    }
    EXPECT_EQ(Uploads(), 0u);
    game.Start(Offline());
    EXPECT_EQ(ProgressOf(game), 7);
}

TEST_F(Saving, OfflineADamagedRecordIsSetAsideAndTheNextStartWorks) {
    errors.Expect("ExceptionSend");
    const struct {
        const char* Key;
        bool KeepsProgress;
        // Broken JSON unless a case brings its own text. The one for OFFLINE parses as JSON but
        // holds a time that cannot be read.
        const char* Text = "{damaged";
    } cases[] = {{"GAME_SETTINGS", true},
                 {"TIME", true},
                 {"FLAGS", true},
                 {"OFFLINE", true, R"({"TimeStr":"teatime"})"},
                 {"MAIN_DATA", false}};

    int backup = 0;
    PlayOnce(Offline(), 7);
    // MAIN_DATA comes last because it costs the progress of 7 that the cases before it rely on.
    for (const auto& [key, keepsProgress, text] : cases) {
        SCOPED_TRACE(key);
        const std::string levelRecord = Stored("GAME_PARAMS");
        Store(key, text);
        game.Begin(Offline());
        game.WaitFor("CriticalErrorWindow");
        game.Kill();

        // The number rises with every damaged start in the same store: first
        // BACKUP_1_GAME_SETTINGS, then BACKUP_2_TIME, so an earlier copy is not overwritten.
        const std::string prefix = fmt::format("BACKUP_{}_", ++backup);
        EXPECT_EQ(Stored(prefix + key), text);
        // Damage to MAIN_DATA moves the level's record into the backup too; the other keys leave
        // it in place.
        EXPECT_EQ(Stored(keepsProgress ? "GAME_PARAMS" : prefix + "GAME_PARAMS"), levelRecord);
        game.Start(Offline());
        EXPECT_EQ(ProgressOf(game), keepsProgress ? 7 : 0);
        game.Close();
    }
}

TEST_F(Saving, OnlineTheCloudMendsADamagedDevice) {
    PlayOnce(PastTutorial(), 7);
    Store("MAIN_DATA", "{damaged");
    game.Start(PastTutorial());
    EXPECT_EQ(ProgressOf(game), 7);
}

TEST_F(Saving, OfflineADamagedDeviceGoesBackToItsLastCopyAndSaysWhen) {
    game.Start(Offline());
    SetProgress(game, 7);
    // A copy is kept at each start and each move, but not twice in a minute.
    game.RunFor(61);
    // The move takes a copy while the progress is 7. The 9 set afterwards is in no copy and is
    // lost with the file.
    game.GoToLevel(2);
    SetProgress(game, 9);
    game.Close();
    WriteFileAtomically(StorePath(), "not a database at all");

    game.Start(Offline());
    game.WaitFor("SaveRestoredWindow");
    EXPECT_THAT(game.TextOf("SaveRestoredWindow/Message"), HasSubstr("your arrival at the Bakery"));
    // Only the global half of the progress came along: the other half belongs to the first location.
    const auto progress = [this] { return game.Get<GameParamFactory>().GetParamValue(Owner, GameParamType::Counter); };
    EXPECT_EQ(progress(), 7);
    EXPECT_EQ(game.Get<LevelSystem>().GetLevelId(), 2);
    game.Tap("SaveRestoredWindow/Ok");
    game.WaitUntilGone("SaveRestoredWindow");
    game.Restart();
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("SaveRestoredWindow"));
    EXPECT_EQ(progress(), 7);
}

TEST_F(Saving, OnlineADamagedDeviceTakesTheCloudsSaveWithoutAWord) {
    PlayOnce(PastTutorial(), 7);
    WriteFileAtomically(StorePath(), "not a database at all");
    game.Start(PastTutorial());
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("SaveRestoredWindow"));
    EXPECT_EQ(ProgressOf(game), 7);
}

TEST_F(Saving, AnEmptyCloudKeepsAndUploadsTheDevicesSaveOfTheSameAccountOnly) {
    const auto storeAccount = [this](std::optional<std::string> account) {
        Preferences store(StorePath());
        if (account)
            store.SetString("MAIN_ACCOUNT", *account);
        else
            store.DeleteKey("MAIN_ACCOUNT");
        store.Flush();
    };
    // The server knows this player as account 1. Only a device save marked with that id is kept; a
    // different or missing id starts from 0.
    const struct {
        const char* Case;
        std::optional<std::string> Account;
        int Progress;
    } cases[] = {{"the same account", "1", 7}, {"another account", "2", 0}, {"an account not known", {}, 0}};

    for (const auto& [name, account, progress] : cases) {
        SCOPED_TRACE(name);
        PlayOnce(PastTutorial(), 7);
        ASSERT_EQ(Stored("MAIN_ACCOUNT"), "1");
        storeAccount(account);
        // The empty answer is given once, so the second start below receives the snapshot that was
        // really uploaded.
        world.Server.Fail("GET /api/snapshot", Fault::Answer(R"({"data":[],"total":0,"page":"1","limit":"20"})"), 1);
        world.Server.ClearRequests();
        game.Start(PastTutorial());
        EXPECT_EQ(ProgressOf(game), progress);
        EXPECT_GT(Uploads(), 0u);
        game.Kill();

        // What went up is what the next start finds, whatever the device holds.
        for (const char* suffix : {"", "-wal", "-shm"})
            RemoveFile(StorePath() + suffix);
        game.Start(PastTutorial());
        EXPECT_EQ(ProgressOf(game), progress);
        game.Close();
    }
}

TEST_F(Saving, ACloudSaveThatDoesNotUnpackStopsTheStartAndOverwritesNothing) {
    errors.Expect("ExceptionSend: SaveLoadException");
    game.Start(PastTutorial());
    game.Get<ServerSystem>().LoadToServer(R"({"SystemsDataBytes":[31,139,8]})");
    game.RunFor(0.5f);
    game.Kill();
    const std::string local = Stored("MAIN_DATA");
    world.Server.ClearRequests();

    game.Begin(PastTutorial());
    game.WaitFor("CriticalErrorWindow");
    // Long enough for the device's regular save to come round, had the failed start left it
    // running.
    game.RunFor(10);
    EXPECT_FALSE(game.IsPlaying());
    game.Close();
    EXPECT_EQ(Uploads(), 0u);
    EXPECT_EQ(Stored("MAIN_DATA"), local);
}

TEST_F(Saving, AnEventKeepsItsRecordsInTheCloudOnly) {
    game.Start(PastTutorial());
    auto& saves = game.Get<SaveSystem>();
    ASSERT_TRUE(EnterEvent().IsDone());
    EXPECT_EQ(saves.GetSaveDataByKey("GAME_PARAMS"), "");

    // The number is searched for as text in the raw records, so it must not turn up there by
    // chance.
    SetProgress(game, 4321);
    // The download must wait for this upload, which waits behind another.
    world.Server.Fail("POST /api/me/params", Fault::Delay(0.2));
    // POST requests go one at a time, so this delayed one holds back the event's snapshot. The
    // download is a GET and could overtake it, bringing back the save from before the 4321.
    game.Get<ServerSystem>().ChangeRemoteParamValue(RemoteParams::ChainOffers, 1);
    saves.SetSaveInitializeFinished();
    ASSERT_TRUE(EnterEvent().IsDone());
    EXPECT_THAT(saves.GetSaveDataByKey("GAME_PARAMS"), HasSubstr("4321"));
    EXPECT_THAT(game.Get<Preferences>().GetString("GAME_PARAMS"), Not(HasSubstr("4321")));
}

TEST_F(Saving, AnEventWhoseSaveCannotBeHadDoesNotStartAfresh) {
    for (const Fault& fault : {Fault::Status(500), Fault::Garbage()}) {
        game.Start(PastTutorial());
        world.Server.Fail("GET /api/snapshot/event/*", fault, 1);
        EXPECT_FALSE(EnterEvent().IsDone());
        EXPECT_TRUE(game.IsShown("RetryConnectionWindow"));

        // Nor does the next wrapper upload; the first is dropped while it is awaited.
        EnterEvent();
        game.Get<SaveSystem>().SetSaveInitializeFinished();
        game.RunFor(0.5f);
        // An upload here would put an empty start in place of the event save that could not be
        // fetched.
        EXPECT_EQ(Uploads("POST /api/snapshot/event/*"), 0u);
    }
}

} // namespace
} // namespace tillside
