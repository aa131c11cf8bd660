/*
 * Tests the services that touch the system outside the game, each against something the test
 * controls: a virtual clock, a changed environment, the system's maths library, and a small script
 * that plays the link opener. What is altered outside the process's memory is put back or kept in
 * a temporary folder. Failures are expected in the form each service gives them: a status, an
 * exception, a stored reason or a false return.
 */
#include "engine/base/error.h"
#include "engine/base/scope_exit.h"
#include "engine/graphics/display.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/notifications.h"
#include "engine/platform/opened_libraries.h"
#include "engine/platform/shell.h"
#include "engine/storage/files.h"
#include "support/engine/poll_until.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <optional>

namespace tillside {
namespace {

TEST(Notifications, OneIsDeliveredWhenItsTimeComesAndCannotBeUpdatedThen) {
    VirtualClock clock;
    RecordingNotifications notifications(clock);
    // Counts from the clock's time at the moment of the call, so the same argument means a later
    // time once the clock has advanced.
    const auto inHours = [&](int hours) {
        return Notification{.FireTime = clock.UtcNow() + TimeSpan::FromHours(hours)};
    };

    notifications.Schedule(1, "game", inHours(1));
    // Moves the time from one hour to two, which is why the notification is still only scheduled
    // after the first hour.
    notifications.Update(1, "game", inHours(2));
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(notifications.GetStatus(1), NotificationStatus::Scheduled);
    clock.Advance(TimeSpan::FromHours(1));
    // Asks for the third hour, but the notification has already been delivered and stays so.
    // Cancel, by contrast, still works on it and makes its number unknown.
    notifications.Update(1, "game", inHours(1));
    EXPECT_EQ(notifications.GetStatus(1), NotificationStatus::Delivered);
    notifications.Cancel(1);
    EXPECT_EQ(notifications.GetStatus(1), NotificationStatus::Unknown);
}

TEST(Display, WithoutOneTheGameSaysSoInOneLineOfItsOwn) {
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(name);
        // Copied, because the pointer from getenv may not outlast a change to the environment. An
        // unset variable is kept apart from an empty one, so that each is restored as it was.
        saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
        unsetenv(name);
    }
    // Set up before the window is tried, so the later tests get their environment back however
    // this one ends.
    const ScopeExit restore([&] {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    });

    testing::internal::CaptureStderr();
    try {
        Display opened({540, 960}, "Tillside", Sprite());
        ADD_FAILURE() << "a window opened on no display";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "There is no display to open a window on");
    }
    // The reason must travel in the exception alone; nothing may have been printed along the way.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(OpenedLibraries, TheFirstLibraryOrCallThatIsMissingIsTheReasonAndLaterOnesFindNothing) {
    OpenedLibraries found("the sums");
    void* const maths = found.Open("libm.so.6");
    ASSERT_NE(maths, nullptr) << found.GetMissing();
    double (*cosine)(double) = nullptr;
    found.Find(maths, "cos", cosine);
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(found.GetMissing(), "");

    void (*none)() = nullptr;
    // A missing call sets the reason, and from then on even a library that opened a moment ago is
    // refused.
    found.Find(maths, "no_such_call_anywhere", none);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(found.GetMissing(), "the sums lack no_such_call_anywhere");
    // Once they can't serve, no more is opened.
    EXPECT_EQ(found.Open("libm.so.6"), nullptr);

    OpenedLibraries absent("the absent libraries");
    EXPECT_EQ(absent.Open("libnot-a-library-of-ours.so.0"), nullptr);
    EXPECT_TRUE(absent.GetMissing().starts_with("the absent libraries can't be opened: libnot-a-library-of-ours.so.0"))
        << absent.GetMissing();
    // cosine still points to the real function from above, so finding it null at the end shows
    // that a failed search clears the pointer it was given.
    found.Find(nullptr, "cos", cosine);
    absent.Find(nullptr, "cos", cosine);
    EXPECT_EQ(cosine, nullptr);
    // The reason is still the library that failed to open, not the call that was looked for
    // afterwards.
    EXPECT_TRUE(absent.GetMissing().starts_with("the absent libraries can't be opened"));
}

TEST(Shell, TheOpenerGetsOneUninterpretedArgument) {
    const TemporaryFolder folder;
    const std::string opener = folder.PathOf("opener");
    // Writes the number of arguments and the first one. The text goes to a second file that is
    // then renamed, so the poll below can't read it half written.
    WriteFileAtomically(opener, "#!/bin/sh\nprintf %s \"$# $1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
    chmod(opener.c_str(), S_IRWXU);
    const auto takeArguments = [&] {
        PollUntil([] {}, [&] { return FileExists(opener + ".out"); });
        const std::string arguments = ReadFile(opener + ".out");
        // Removed so that the next call waits for the next run of the opener and doesn't read this
        // answer again.
        RemoveFile(opener + ".out");
        return arguments;
    };

    DesktopShell shell(opener);
    // A command line would expand the brackets and split at the semicolon. The count of 1 and the
    // unchanged text show that neither happened.
    ASSERT_TRUE(shell.OpenLink("https://example.org/$(id); a"));
    EXPECT_EQ(takeArguments(), "1 https://example.org/$(id); a");
    // Unescaped, the ampersand would begin a field of its own in the mail link; it must arrive as
    // %26 inside the subject, and the equals sign as %3D.
    ASSERT_TRUE(shell.ComposeMail({.Recipients = {"help@example.org"}, .Subject = "Hi &attach=x"}));
    EXPECT_EQ(takeArguments(), "1 mailto:help@example.org?subject=Hi%20%26attach%3Dx&body=");

    // Refused for its scheme, though the opener exists. The next line has an allowed link but no
    // opener to run, and that is a false return too, not an exception.
    EXPECT_FALSE(shell.OpenLink("file:///etc/passwd"));
    EXPECT_FALSE(DesktopShell(folder.PathOf("missing")).OpenLink("https://example.org"));
}

} // namespace
} // namespace tillside
