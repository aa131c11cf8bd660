/*
 * Keeps the rows in one list and finds them by binary search over a sorted list of their
 * positions. An import calls Add for its rows and then OnParsed, which tidies the Main rows,
 * appends the other sections and builds the index. LoadFromJson takes the rows as they are read
 * and only builds the index.
 */
#include "core/text/localization_table.h"

#include "core/vocabulary/language.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/json.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace tillside {
namespace {

auto TokenIn(const std::vector<LocalizationData>& rows) {
    return [&rows](size_t position) { return std::string_view(rows[position].Token); };
}

} // namespace

const LocalizationData* LocalizationTable::Find(std::string_view token) const {
    const auto found = std::ranges::lower_bound(_byToken, token, {}, TokenIn(_localizationData));
    return found != _byToken.end() && _localizationData[*found].Token == token ? &_localizationData[*found] : nullptr;
}

void LocalizationTable::Add(Section section, LocalizationData row) {
    switch (section) {
    case Section::Main: return _localizationData.push_back(std::move(row));
    case Section::NumberSuffixes: return _expData.push_back(std::move(row));
    case Section::Tutorial: return _tutorialData.push_back(std::move(row));
    case Section::AppUpdate: return _appUpdate.push_back(std::move(row));
    }
}

void LocalizationTable::OnParsed() {
    NormaliseMainRows();
    // Appended after the normalising, so these tokens keep their case and their gaps stay empty.
    for (const std::vector<LocalizationData>* rows : {&_expData, &_tutorialData, &_appUpdate})
        _localizationData.insert(_localizationData.end(), rows->begin(), rows->end());
    BuildIndex();
}

void LocalizationTable::LoadFromJson(std::string_view json) {
    ReadJsonInto(json, *this);
    BuildIndex();
}

void LocalizationTable::NormaliseMainRows() {
    std::unordered_set<std::string_view> seen;
    for (LocalizationData& row : _localizationData) {
        row.Token = ToUpper(row.Token);
        // The set holds views into the tokens, so a token must have its final case before it goes
        // in. A repeated row stays in the list with its gaps unfilled, but Find returns the
        // earlier one.
        if (!seen.insert(row.Token).second) {
            LogWarning("\"{}\" token already exists in localization", row.Token);
            continue;
        }
        row.Translations.resize(LanguageCount);
        std::ranges::replace(row.Translations, std::string(), row.Token);
    }
}

void LocalizationTable::BuildIndex() {
    _byToken.resize(_localizationData.size());
    std::iota(_byToken.begin(), _byToken.end(), 0);
    // Stable, so rows with equal tokens keep their list order and lower_bound lands on the first.
    std::ranges::stable_sort(_byToken, {}, TokenIn(_localizationData));
}

} // namespace tillside
