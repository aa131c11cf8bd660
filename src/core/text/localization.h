#pragma once

#include "core/vocabulary/language.h"
#include "engine/base/event.h"

namespace tillside {

class LocalizationTable;
class Preferences;

// The texts of the game in the language that the player has chosen.
class Localization final : public Object {
public:
    // Raised by every SetLanguage, also one that changes nothing.
    Event<> OnChangeLocalize;

    Localization(const LocalizationTable& table, Preferences& preferences) : _table(table), _preferences(preferences) {}

    // Takes the stored language or, on a first run, the device's, given as a locale name such as "de" or "de_AT.UTF-8".
    void Initialize(std::string_view systemLocale);

    Language GetLanguage() const { return _language; }
    void SetLanguage(Language language);

    // Falls back to English, and then to the token itself.
    std::string Get(std::string_view token) const;

private:
    void Store(Language language);

    const LocalizationTable& _table;
    Preferences& _preferences;
    Language _language = Language::English;
};

} // namespace tillside
