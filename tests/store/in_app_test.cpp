/*
 * Checks the record of one store purchase by itself, with no game running: how many purchases are
 * left, when its countdown starts and how it ends.
 */
#include "store/purchases/in_app.h"

#include <gtest/gtest.h>

namespace tillside {
namespace {

TEST(InAppRecord, TheLastPurchaseAndEveryLaterOneRestartAnUpdatedCountdown) {
    struct Case {
        bool Update;
        int Allowed, Bought, Left;
        float Time;
        bool SoldOut;
    };
    // In the second case 2 - 2 leaves 0, and the countdown is back at 60. Zero allowed means no
    // limit: the count falls to -2 and nothing is sold out.
    for (const Case& test : {Case{true, 2, 1, 1, 0, false}, Case{true, 2, 2, 0, 60, true},
                             Case{false, 1, 1, 0, 0, true}, Case{true, 0, 2, -2, 60, false}}) {
        InAppsConfig row{.Update = test.Update, .Count = test.Allowed, .Timer = 60};
        InApp inApp(row);
        for (int purchase = 0; purchase < test.Bought; ++purchase) {
            inApp.Tick(10);
            inApp.Change();
        }
        SCOPED_TRACE(testing::Message() << test.Bought << " of " << test.Allowed);
        EXPECT_EQ(inApp.GetCount(), test.Left);
        EXPECT_EQ(inApp.GetTime(), test.Time);
        EXPECT_EQ(inApp.IsSoldOut(), test.SoldOut);
    }
}

TEST(InAppRecord, AWeekCountsDownByFramesAndEndsOnce) {
    constexpr float Week = 604800;
    InAppsConfig row{.Update = true, .Timer = Week};
    InApp inApp(row);
    int resets = 0;
    inApp.ResetEvent.Add(&inApp, [&] { ++resets; });

    inApp.Play();
    // 600 frames make 10 seconds. Floats near 604800 lie 0.0625 apart, so taking 1/60 straight off
    // would round back to the same number; small ticks have to be gathered first. The second Play
    // must not start the week again.
    for (int frame = 0; frame < 600; ++frame)
        inApp.Tick(1.0f / 60);
    inApp.Play();
    EXPECT_EQ(inApp.GetTime(), Week - 10);

    inApp.Tick(Week);
    inApp.Tick(1);
    EXPECT_EQ(inApp.GetTime(), 0);
    EXPECT_EQ(resets, 1);
}

} // namespace
} // namespace tillside
