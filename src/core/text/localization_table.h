#pragma once

#include "core/balance/base_balance_config.h"
#include "engine/data/reflect.h"

namespace tillside {

// One text in every language, in the order of Language.
struct LocalizationData {
    std::string Token;
    std::vector<std::string> Translations;

    RECORD(Token, Translations)
};

// Every text of the game, by token.
class LocalizationTable final : public BaseBalanceConfig {
public:
    // The list that a row is imported into. Only Main rows have their tokens upper-cased and their gaps filled.
    enum class Section { Main, NumberSuffixes, Tutorial, AppUpdate };

    // The first row with exactly this token, or null.
    const LocalizationData* Find(std::string_view token) const;
    const std::vector<LocalizationData>& GetRows() const { return _localizationData; }

    // Rows that are added can be found once OnParsed has run.
    void Add(Section section, LocalizationData row);
    void OnParsed() override;
    void LoadFromJson(std::string_view json) override;

    RECORD(_localizationData, _expData, _tutorialData, _appUpdate)

private:
    void NormaliseMainRows();
    void BuildIndex();

    std::vector<LocalizationData> _localizationData;
    std::vector<LocalizationData> _expData;
    std::vector<LocalizationData> _tutorialData;
    std::vector<LocalizationData> _appUpdate;
    std::vector<size_t> _byToken; // positions in _localizationData
};

} // namespace tillside
