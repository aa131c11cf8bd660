/*
 * Writes a short clip of flat colours, plays it and checks which picture shows, how many were
 * decoded, and what is raised or logged. The red of each picture carries its index, so IndexShown
 * can read from the pixels what the player reports as a number. The Video tests move a player
 * directly by fixed steps, VideoOnScreen plays the clip through a VideoImage in a headless engine,
 * and Avatar plays one of the game's own videos. A player is given its file by Prepare before it
 * is played, and one player can be prepared again and again.
 */
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/storage/files.h"
#include "engine/video/video_file.h"
#include "engine/video/video_image.h"
#include "engine/video/video_player.h"
#include "support/engine/engine_test.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace tillside {
namespace {

constexpr int Width = 32;
constexpr int Height = 24;
// Step is a power of two, so adding steps up stays exact and a picture changes precisely on its
// fourth step. Another rate would need a new Step and new step counts in the tests.
constexpr int FramesPerSecond = 8;
// ColourOf has room for seven pictures at most: index 6 gives a red of 240, and index 7 would give
// 280 and spill out of its byte.
constexpr int FrameCount = 6;
// A picture lasts four steps.
constexpr float Step = 1.0f / 32;

// Each picture is one flat colour whose red tells its index.
Pixel ColourOf(int index) {
    // Red rises by 40 while green falls by 40, and blue and alpha stay fixed: index 3 has red 120
    // and green 135.
    return 0xff000080 | static_cast<Pixel>(40 * index) << 16 | (255 - 40 * index) << 8;
}

// The index whose colour is nearest to the picture's middle.
int IndexShown(const Bitmap& picture) {
    const int red = static_cast<int>(picture.Row(Height / 2)[Width / 2] >> 16 & 0xff);
    // Adding half a step rounds to the nearest index, which absorbs the small colour errors of
    // encoding: any red from 100 to 139 is read as 3.
    return (red + 20) / 40;
}

void WriteClip(const std::string& path) {
    VideoWriter writer(path, Width, Height, FramesPerSecond);
    for (int index = 0; index < FrameCount; ++index)
        writer.Add(Bitmap(Width, Height, ColourOf(index)));
    writer.Finish();
}

class Video : public testing::Test {
protected:
    Video() {
        WriteClip(_path);
        _player.Prepared.Add(&_owner, [this] { ++_prepared; });
    }

    // Plays for so many steps, and tells the index that shows then.
    int Run(int steps) {
        // After the steps the pixels are held against the reported index, so a test that checks
        // the returned number has checked the picture too. A player that isn't prepared has no
        // picture to compare.
        for (int step = 0; step < steps; ++step)
            _player.Advance(Step);
        if (_player.IsPrepared())
            EXPECT_EQ(IndexShown(_player.GetPicture()), _player.GetPictureIndex());
        return _player.GetPictureIndex();
    }

    // Must stay above _path, which asks it for a name while the members are being built in this
    // order.
    TemporaryFolder _folder;
    std::string _path = _folder.PathOf("clip.webm");
    VideoPlayer _player;
    Object _owner;
    // A count and not a flag, so that a second event would be noticed.
    int _prepared = 0;
};

TEST_F(Video, PreparesOnceWithTheSizeAndTheFirstPicture) {
    _player.Prepare(_path);
    EXPECT_EQ(_prepared, 0) << "the event comes with the next frame";
    Run(3);
    EXPECT_EQ(_prepared, 1);
    EXPECT_TRUE(_player.IsPrepared());
    EXPECT_EQ(_player.GetWidth(), Width);
    EXPECT_EQ(_player.GetHeight(), Height);
    EXPECT_EQ(IndexShown(_player.GetPicture()), 0);
    EXPECT_EQ(_player.GetPictureIndex(), 0) << "not playing yet";
}

TEST_F(Video, PlayFollowsTheClockAtThePlaybackSpeed) {
    struct Case {
        float Speed;
        int Steps;
        int Index;
    };
    // The index is steps times speed over four, rounded down: 13 steps at speed 1 make 3.25 and
    // show 3, and 7 steps at half speed make 0.875 and still show 0.
    for (const auto& [speed, steps, index] : {Case{1, 3, 0}, Case{1, 4, 1}, Case{1, 13, 3}, Case{2, 2, 1},
                                              Case{2, 9, 4}, Case{0.5f, 7, 0}, Case{0.5f, 16, 2}}) {
        // Preparing the same file again takes the player back to the first picture, so no case
        // starts where the last one ended.
        _player.Prepare(_path);
        _player.SetPlaybackSpeed(speed);
        _player.Play();
        EXPECT_EQ(Run(steps), index) << "at " << speed << " after " << steps << " steps";
    }
}

TEST_F(Video, PauseHoldsThePictureAndDecodesNothing) {
    _player.Prepare(_path);
    _player.Play();
    ASSERT_EQ(Run(8), 2);
    _player.Pause();
    const int64_t decoded = _player.GetDecodedCount();
    const uint64_t version = _player.GetPictureVersion();
    // Forty steps would be ten pictures, well past the end of the clip, if the clock still
    // counted.
    EXPECT_EQ(Run(40), 2);
    EXPECT_EQ(_player.GetDecodedCount(), decoded);
    EXPECT_EQ(_player.GetPictureVersion(), version);
    _player.Play();
    EXPECT_EQ(Run(4), 3) << "it goes on where it was";
}

TEST_F(Video, NothingIsDecodedUntilTheClockMovesIt) {
    _player.Prepare(_path);
    _player.Play();
    EXPECT_EQ(_player.GetDecodedCount(), 1) << "only the first picture";
    Run(1);
    EXPECT_EQ(_player.GetDecodedCount(), 2) << "one picture ahead, no more";
    // Three steps in all, still within the first picture's four.
    Run(2);
    EXPECT_EQ(_player.GetDecodedCount(), 2) << "frames that show the same picture decode nothing";
}

TEST_F(Video, StepShowsTheNextPicture) {
    _player.Prepare(_path);
    // Stepping needs neither Play nor a tick of the clock, and works before the Prepared event has
    // come.
    _player.StepForward();
    EXPECT_EQ(IndexShown(_player.GetPicture()), 1);
    _player.StepForward();
    EXPECT_EQ(_player.GetPictureIndex(), 2);
    EXPECT_EQ(IndexShown(_player.GetPicture()), 2);
    EXPECT_FALSE(_player.IsPlaying());
    // The clock doesn't carry a stepped player on, since it isn't playing.
    EXPECT_EQ(Run(8), 2);
}

TEST_F(Video, TheEndWrapsWhenLoopingAndStopsOtherwise) {
    _player.Prepare(_path);
    _player.SetLooping(true);
    _player.Play();
    // Twenty steps reach the last picture, index 5, and the next four wrap to 0.
    EXPECT_EQ(Run(4 * (FrameCount - 1)), FrameCount - 1);
    EXPECT_EQ(Run(4), 0);
    EXPECT_EQ(Run(8), 2);
    EXPECT_TRUE(_player.IsPlaying());

    _player.Prepare(_path);
    _player.SetLooping(false);
    _player.Play();
    // Runs 20 steps past the 24 of the clip; the last picture has to stay.
    EXPECT_EQ(Run(4 * FrameCount + 20), FrameCount - 1);
    EXPECT_FALSE(_player.IsPlaying());
    _player.Play();
    EXPECT_EQ(Run(4), 1) << "playing again starts over";
}

TEST_F(Video, StopRewindsToTheFirstPicture) {
    _player.Prepare(_path);
    _player.Play();
    ASSERT_EQ(Run(12), 3);
    // Unlike Pause, this brings back the first picture at once, with no step in between.
    _player.Stop();
    EXPECT_FALSE(_player.IsPlaying());
    EXPECT_EQ(_player.GetPictureIndex(), 0);
    EXPECT_EQ(IndexShown(_player.GetPicture()), 0);
    _player.Play();
    EXPECT_EQ(Run(4), 1);
}

TEST_F(Video, AFileThatDoesNotDecodeLogsOneLineAndNeverPrepares) {
    WriteFileAtomically(_folder.PathOf("torn.webm"), std::string(2000, 'x'));
    std::string cut = ReadFile(_path);
    // Forty bytes keep the true beginning of a clip and lose the rest, whereas the torn file is
    // wrong from its first byte.
    cut.resize(40);
    WriteFileAtomically(_folder.PathOf("cut.webm"), cut);
    for (const char* name : {"torn.webm", "cut.webm", "missing.webm"}) {
        std::vector<std::string> lines;
        // Lives for one pass of the loop, so the lines belong to one file. Play and ten steps on
        // the failed player must add no line to the one from its failure.
        const LogCapture capture([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        _player.Prepare(_folder.PathOf(name));
        _player.Play();
        Run(10);
        EXPECT_EQ(lines.size(), 1) << name;
        EXPECT_THAT(lines, testing::Each(testing::HasSubstr(name)));
        EXPECT_TRUE(_player.HasFailed()) << name;
        EXPECT_FALSE(_player.IsPrepared()) << name;
    }
    EXPECT_EQ(_prepared, 0);
}

constexpr Vec2 ScreenSize{200, 200};

class VideoOnScreen : public EngineTest {
protected:
    // Canvas and screen have the same size, so a position on the canvas is also a pixel.
    VideoOnScreen() : EngineTest({.CanvasSize = ScreenSize, .Headless = true, .HeadlessSize = ScreenSize}) {
        WriteClip(_folder.PathOf("clip.webm"));
    }

    // As a window's frames go, drawing each.
    void Watch(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // This is the fixture's method, which inside the class hides the constant Step.
            Step();
            engine.Draw();
        }
    }

    TemporaryFolder _folder;
};

TEST_F(VideoOnScreen, ShowsTheClearColourThenEachPictureAndDecodesNothingWhileHidden) {
    Node& root = Show("<Canvas><VideoImage name='Clip' size='200' clearColor='#ff0000'/></Canvas>");
    VideoPlayer& player = Find<VideoImage>("Clip").GetPlayer();
    EXPECT_EQ(ColorAt({100, 100}), 0xff0000u);

    player.Prepare(_folder.PathOf("clip.webm"));
    player.SetLooping(true);
    player.Play();
    // Reads the player's picture anew at each call and drops its alpha, as the colours read from
    // the screen have none.
    const auto shownColour = [&] { return player.GetPicture().Row(Height / 2)[Width / 2] & 0xffffff; };
    for (int picture = 0; picture < 3; ++picture) {
        EXPECT_EQ(ColorAt({100, 100}), shownColour()) << "picture " << player.GetPictureIndex();
        Watch(8);
    }
    EXPECT_GE(player.GetPictureIndex(), 2);

    root.SetActive(false);
    // A hidden image must hold its player still, though nobody has paused it.
    const int64_t decoded = player.GetDecodedCount();
    const int index = player.GetPictureIndex();
    Watch(60);
    EXPECT_EQ(player.GetDecodedCount(), decoded);
    EXPECT_EQ(player.GetPictureIndex(), index);

    root.SetActive(true);
    // Long enough to reach another picture but short of a full turn of the six, which would bring
    // the same index back.
    Watch(16);
    EXPECT_NE(player.GetPictureIndex(), index) << "it goes on when shown";
    EXPECT_EQ(ColorAt({100, 100}), shownColour());
}

constexpr Vec2 AvatarSize{240, 320};

// Per channel, over the whole picture, in steps of 255.
double MeanDifference(const Bitmap& one, const Bitmap& other) {
    int64_t sum = 0;
    for (int y = 0; y < one.GetHeight(); ++y) {
        for (int x = 0; x < one.GetWidth(); ++x) {
            // Shifts 0, 8 and 16 are the three colours; alpha is left out.
            for (int shift = 0; shift < 24; shift += 8)
                sum += std::abs(static_cast<int>(one.Row(y)[x] >> shift & 0xff) -
                                static_cast<int>(other.Row(y)[x] >> shift & 0xff));
        }
    }
    return static_cast<double>(sum) / (3.0 * one.GetWidth() * one.GetHeight());
}

EngineOptions AvatarScreen() {
    EngineOptions options = HeadlessOptions();
    options.CanvasSize = options.HeadlessSize = AvatarSize;
    return options;
}

class Avatar : public EngineTest {
protected:
    Avatar() : EngineTest(AvatarScreen()) {}
};

// The game's own videos, filmed from its portraits, play here as anywhere.
TEST_F(Avatar, AFilmedPortraitMovesAndLoops) {
    const Asset* file = Assets::Current().FindByName("videos", "Character_7_avatar", ".webm");
    ASSERT_NE(file, nullptr);
    Show("<Canvas><VideoImage name='Clip' size='240 320'/></Canvas>");
    VideoPlayer& player = Find<VideoImage>("Clip").GetPlayer();
    player.Prepare(file->File);
    player.SetLooping(true);
    player.Play();
    // Nothing else in this run has opened the video libraries, so the first video waits beside the frames while they
    // open on a thread of their own, and prepares in the first frame that finds them open.
    const auto givingUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    engine.Draw();
    // Ends when the player is ready, has failed, or half a minute of real time is over. The sleep
    // gives the other thread real time, which Step alone doesn't.
    while (!player.IsPrepared() && !player.HasFailed() && std::chrono::steady_clock::now() < givingUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Step();
        engine.Draw();
    }
    ASSERT_TRUE(player.IsPrepared());
    EXPECT_EQ(player.GetWidth(), AvatarSize.X);
    EXPECT_EQ(player.GetHeight(), AvatarSize.Y);
    // A copy, because the player's own picture changes as it plays.
    const Bitmap first = player.GetPicture();

    // The pictures at each index of the first run through the loop, until it starts over.
    std::vector<Bitmap> pictures{first};
    // Goes on while the index is at or past the last picture collected, and stops when it falls
    // back: with 48 collected, index 47 continues and index 0 ends the loop. The frame limit ends
    // it for a video that never starts over.
    for (int frame = 0; frame < 5 * 60 && player.GetPictureIndex() + 1 >= static_cast<int>(pictures.size()); ++frame) {
        Step();
        engine.Draw();
        // Adds a picture only when its index is the next one, so a picture that stays for several
        // frames is taken once and its place in the list is its index.
        if (player.GetPictureIndex() == static_cast<int>(pictures.size()))
            pictures.push_back(player.GetPicture());
        if (frame == 20)
            Screenshot("video_avatar");
    }
    EXPECT_EQ(player.GetPictureIndex(), 0) << "a few seconds, then it starts over";
    ASSERT_GE(pictures.size(), 24u);
    // From the first picture, the one a quarter of the way differs plainly; the last leads back into it smoothly.
    const double quarter = MeanDifference(first, pictures[pictures.size() / 4]);
    const double last = MeanDifference(first, pictures.back());
    EXPECT_GT(quarter, 0.5);
    EXPECT_LT(last, quarter / 2);
}

} // namespace
} // namespace tillside
