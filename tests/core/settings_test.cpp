/*
 * Loads two JSON texts into one settings object and follows how the addresses change.
 */
#include "core/settings/project_settings.h"

#include <gtest/gtest.h>

namespace tillside {
namespace {

TEST(ProjectSettings, AnOverlayKeepsTheRestAndTheBuildTypeChoosesTheAddresses) {
    ProjectSettings settings;
    settings.LoadFromJson(
        R"({"Saves":true,"ProductionApiAddress":"https://api","ProductionStorageAddress":"https://cdn",
        "DevelopmentApiAddress":"https://dev"})");
    EXPECT_EQ(settings.GetApiAddress(), "https://api");
    EXPECT_EQ(settings.GetStorageAddress(), "https://cdn/");

    settings.LoadFromJson(R"({"BuildType":"Development"})");
    // The second text names the build type alone, so Saves survives. Without a development storage
    // address, storage uses the development API address.
    EXPECT_TRUE(settings.Saves);
    EXPECT_EQ(settings.GetStorageAddress(), "https://dev/");

    settings.UseServer("http://local/");
    // The trailing slash is cut from the API address and kept for storage.
    EXPECT_EQ(settings.GetApiAddress(), "http://local");
    EXPECT_EQ(settings.GetStorageAddress(), "http://local/");
}

} // namespace
} // namespace tillside
