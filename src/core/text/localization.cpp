/*
 * Chooses the language, keeps it in the preferences as its enum number and looks texts up in the
 * table. Initialize and SetLanguage both save through Store, but Initialize raises no event, so
 * the starting language has to be read after it.
 */
#include "core/text/localization.h"

#include "core/text/localization_table.h"
#include "engine/storage/preferences.h"

namespace tillside {
namespace {

constexpr std::string_view LanguageKey = "Localization";

// Polish is left out on purpose: players choose it themselves.
constexpr std::pair<std::string_view, Language> DeviceLanguages[] = {
    {"fr", Language::French},  {"de", Language::Deutsch}, {"it", Language::Italian}, {"pt", Language::Portuguese},
    {"ru", Language::Russian}, {"es", Language::Spanish}, {"tr", Language::Turkish},
};

Language LanguageOf(std::string_view locale) {
    // The code ends at the first separator: "de_AT.UTF-8" gives "de". With no separator the whole
    // name is compared, and case counts.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    for (const auto& [deviceCode, language] : DeviceLanguages) {
        if (deviceCode == code)
            return language;
    }
    return Language::English;
}

// A row may hold fewer texts than there are languages. A missing one counts as empty, which sends
// Get on to its next choice.
std::string_view TranslationOf(const LocalizationData& row, Language language) {
    const auto column = static_cast<size_t>(language);
    return column < row.Translations.size() ? std::string_view(row.Translations[column]) : std::string_view();
}

} // namespace

void Localization::Initialize(std::string_view systemLocale) {
    if (!_preferences.HasKey(LanguageKey))
        return Store(LanguageOf(systemLocale));
    const int stored = _preferences.GetInt(LanguageKey);
    // The range is checked before the cast, because the stored number later serves as a column
    // index.
    _language = stored >= 0 && stored < LanguageCount ? static_cast<Language>(stored) : Language::English;
}

void Localization::SetLanguage(Language language) {
    Store(language);
    OnChangeLocalize();
}

std::string Localization::Get(std::string_view token) const {
    if (const LocalizationData* row = _table.Find(token)) {
        for (const Language language : {_language, Language::English}) {
            if (const std::string_view text = TranslationOf(*row, language); !text.empty())
                return std::string(text);
        }
    }
    return std::string(token);
}

void Localization::Store(Language language) {
    _language = language;
    _preferences.SetInt(LanguageKey, static_cast<int>(language));
}

} // namespace tillside
