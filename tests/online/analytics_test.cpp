/*
 * Compares the lines that two analytics wrappers write for the same game event, and checks how a
 * log limits its length. Each case has a fresh folder with one file per wrapper, so a file that
 * exists proves that something was written.
 */
#include "core/bus/event_args.h"
#include "core/vocabulary/places.h"
#include "engine/base/app_state.h"
#include "engine/storage/files.h"
#include "online/analytics/analytics_wrappers.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

using testing::HasSubstr;

TEST(Analytics, EachServiceHearsAnEventInItsOwnWords) {
    const AppStates states;
    // Both wrappers get the same arguments and pick from them differently: for SpendCurrency the
    // primary text carries 75 and the secondary 25, and 499 becomes 4.99 only in the secondary.
    const struct {
        GameEvents Event;
        EventArgs Args;
        std::string Primary, Secondary;
    } cases[] = {
        {GameEvents::SpendCurrency, EventArgs::Of("Hard", "Hard", SpendCurrencyPlace::SecondaryUpgrades, 25.0, 75, "7"),
         R"("spend_hard:SecondaryUpgrades:75")", R"({"event":"spend_hard","type":"SecondaryUpgrades","value":"25"})"},
        {GameEvents::InAppPurchased, EventArgs::Of(3, "gems_3", 499),
         R"("amount":"499","item_type":"Shop","item_id":"gems_3")", R"("price":"4.99","product":"gems_3")"},
        {GameEvents::LoadingStepExecution, EventArgs::Of("Step", 0.5f), R"("load_time:Step:0.5000")",
         R"("name":"Step","time":"0.5000")"},
        {GameEvents::FirstLaunch, {}, R"({"event":"install"})", R"({"event":"install"})"},
    };
    for (const auto& [event, args, primaryText, secondaryText] : cases) {
        const TemporaryFolder folder;
        PrimaryAnalyticsWrapper primary(folder.PathOf("1"));
        SecondaryAnalyticsWrapper secondary(folder.PathOf("2"));
        // Sent before Init, so it must leave no file.
        primary.SendEvent(event, args);
        primary.Init();
        primary.SendEvent(GameEvents::ReachRank, args);
        secondary.SendEvent(GameEvents::ReachRank, args);
        EXPECT_FALSE(FileExists(folder.PathOf("1")) || FileExists(folder.PathOf("2")));

        primary.SendEvent(event, args);
        secondary.SendEvent(event, args);
        EXPECT_THAT(ReadFile(folder.PathOf("1")), HasSubstr(primaryText));
        EXPECT_THAT(ReadFile(folder.PathOf("2")), HasSubstr(secondaryText));
    }
}

TEST(Analytics, ALogKeepsOnlyItsLatestLines) {
    const TemporaryFolder folder;
    // The limit of 4 is spread over two files of two lines. After five lines a and b are gone and
    // three remain, so fewer than the limit may be kept.
    const AnalyticsLog log(folder.PathOf("log"), 4);
    for (const char* line : {"a", "b", "c", "d", "e"})
        log.Append(line);
    EXPECT_EQ(ReadFile(folder.PathOf("log.1")), "c\nd\n");
    EXPECT_EQ(ReadFile(folder.PathOf("log")), "e\n");
}

} // namespace
} // namespace tillside
