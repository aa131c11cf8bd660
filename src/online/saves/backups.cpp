/*
 * Renames stored records out of the way by copying each to a numbered backup key and then deleting
 * the original. SetRecordAside moves one key, SetSaveAside the whole save, and both go through
 * SetAside, which picks one prefix for the batch and flushes once.
 */
#include "online/saves/backups.h"

#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "online/saves/save_game_settings_system.h"

#include <algorithm>

namespace tillside {
namespace {

constexpr std::string_view BackupPrefix = "BACKUP_";

// The number is the first one no key uses: with BACKUP_1_MAIN_DATA stored, the next batch gets
// BACKUP_2_. The closing underscore keeps BACKUP_1_ from matching keys of batch 10.
std::string FindFreePrefix(const Preferences& preferences) {
    const std::vector<std::string> keys = preferences.GetKeys();
    for (int number = 1;; ++number) {
        std::string prefix = fmt::format("{}{}_", BackupPrefix, number);
        if (std::ranges::none_of(keys, [&](const std::string& key) { return key.starts_with(prefix); }))
            return prefix;
    }
}

void SetAside(Preferences& preferences, const std::vector<std::string>& keys) {
    const std::string prefix = FindFreePrefix(preferences);
    for (const std::string& key : keys) {
        LogWarning("The stored record {0} is now {1}{0}", key, prefix);
        preferences.SetString(prefix + key, preferences.GetString(key));
        preferences.DeleteKey(key);
    }
    preferences.Flush();
}

} // namespace

void SetRecordAside(Preferences& preferences, std::string_view key) {
    if (preferences.HasKey(key))
        SetAside(preferences, {std::string(key)});
}

void SetSaveAside(Preferences& preferences) {
    // Earlier backups are left out, or they would be moved again under a second prefix.
    std::vector<std::string> keys = preferences.GetKeys();
    // What holds no text is a mark or a number that a window keeps, and no part of the save.
    std::erase_if(keys, [&](const std::string& key) {
        return key.starts_with(BackupPrefix) || key == SaveGameSettingsSystem::Key ||
               preferences.GetString(key).empty();
    });
    SetAside(preferences, keys);
}

} // namespace tillside
