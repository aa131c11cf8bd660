/*
 * Fills a build's settings from JSON and picks the addresses that suit the build type.
 */
#include "core/settings/project_settings.h"

#include "engine/data/json.h"

#include <algorithm>

namespace tillside {

void ProjectSettings::LoadFromJson(std::string_view json) {
    ReadJsonInto(json, *this);
}

const std::string& ProjectSettings::GetApiAddress() const {
    return BuildType == BuildType::Production ? ProductionApiAddress : DevelopmentApiAddress;
}

std::string ProjectSettings::GetStorageAddress() const {
    // The stored origins end without a slash, so one is added for a path to follow directly.
    return (BuildType == BuildType::Production ? ProductionStorageAddress : DevelopmentApiAddress) + "/";
}

void ProjectSettings::UseServer(std::string_view origin) {
    // Drops a single trailing slash, so that GetStorageAddress doesn't end in two.
    if (origin.ends_with('/'))
        origin.remove_suffix(1);
    // With all of them equal, the build type no longer affects which server is used.
    ProductionApiAddress = ProductionStorageAddress = DevelopmentApiAddress = Host = std::string(origin);
}

const EditorTavokiUserData* ProjectSettings::GetUserData(tillside::EditorTavokiUserId id) const {
    const auto found = std::ranges::find(TestAccounts, id, &EditorTavokiUserData::Id);
    // The pointer leads into TestAccounts and holds only until that list changes.
    return found != TestAccounts.end() ? &*found : nullptr;
}

} // namespace tillside
