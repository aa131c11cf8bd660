#pragma once

#include <string_view>

// Stored text that the game can't read is never deleted. It moves to "BACKUP_<n>_<key>", out of the next start's way.
namespace tillside {

class Preferences;

void SetRecordAside(Preferences& preferences, std::string_view key);
// Every record but the player's settings.
void SetSaveAside(Preferences& preferences);

} // namespace tillside
