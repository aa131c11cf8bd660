#include "engine/platform/notifications.h"
#include "engine/platform/shell.h"
#include "engine/storage/files.h"
#include "support/engine/poll_until.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tillside {
namespace {

TEST(Notifications, OneIsDeliveredWhenItsTimeComesAndCannotBeUpdatedThen) {
    VirtualClock clock;
    RecordingNotifications notifications(clock);
    const auto inHours = [&](int hours) {
        return Notification{.FireTime = clock.UtcNow() + TimeSpan::FromHours(hours)};
    };

    notifications.Schedule(1, "game", inHours(1));
    notifications.Update(1, "game", inHours(2));
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(notifications.GetStatus(1), NotificationStatus::Scheduled);
    clock.Advance(TimeSpan::FromHours(1));
    notifications.Update(1, "game", inHours(1));
    EXPECT_EQ(notifications.GetStatus(1), NotificationStatus::Delivered);
    notifications.Cancel(1);
    EXPECT_EQ(notifications.GetStatus(1), NotificationStatus::Unknown);
}

TEST(Shell, TheOpenerGetsOneUninterpretedArgument) {
    const TemporaryFolder folder;
    const std::string opener = folder.PathOf("opener");
    WriteFileAtomically(opener, "#!/bin/sh\nprintf %s \"$# $1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
    chmod(opener.c_str(), S_IRWXU);
    const auto takeArguments = [&] {
        PollUntil([] {}, [&] { return FileExists(opener + ".out"); });
        const std::string arguments = ReadFile(opener + ".out");
        RemoveFile(opener + ".out");
        return arguments;
    };

    DesktopShell shell(opener);
    ASSERT_TRUE(shell.OpenLink("https://example.org/$(id); a"));
    EXPECT_EQ(takeArguments(), "1 https://example.org/$(id); a");
    ASSERT_TRUE(shell.ComposeMail({.Recipients = {"help@example.org"}, .Subject = "Hi &attach=x"}));
    EXPECT_EQ(takeArguments(), "1 mailto:help@example.org?subject=Hi%20%26attach%3Dx&body=");

    EXPECT_FALSE(shell.OpenLink("file:///etc/passwd"));
    EXPECT_FALSE(DesktopShell(folder.PathOf("missing")).OpenLink("https://example.org"));
}

} // namespace
} // namespace tillside
