/*
 * Loads the balance tables and the text sheets from the game's assets for the tests built on
 * ShippedContent.
 */
#include "content/shipped_content.h"

#include "core/balance/balance_loader.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"

#include <span>

namespace tillside {
namespace {

const BalanceConfig& LoadDefault(GameBalanceConfigs& configs) {
    configs.SetDefaultBalance();
    return configs.DefaultBalance();
}

} // namespace

// `balance` refers into `configs`, so it relies on `configs` being declared before it in the class
// and thus initialised first.
ShippedContent::ShippedContent() : configs(ResourcesBalanceLoader(Assets::Current())), balance(LoadDefault(configs)) {}

ShippedContent::Texts ShippedContent::ReadTexts() {
    Texts texts;
    for (const Asset* sheet : Assets::Current().Below("texts")) {
        const std::string whole = Assets::Current().Read(*sheet);
        const std::vector<std::string_view> lines = Split(whole, '\n');
        EXPECT_EQ(lines.front(),
                  "Token\tRussian\tEnglish\tDeutsch\tFrench\tSpanish\tPortuguese\tTurkish\tItalian\tPolski")
            << sheet->Path;
        for (const std::string_view line : std::span(lines).subspan(1)) {
            if (line.empty() || line.starts_with('#'))
                continue;
            const std::vector<std::string_view> cells = Split(line, '\t');
            // The cells point into `whole`, which ends with this pass of the loop, so they are
            // copied into strings. A token that turns up again replaces its earlier translations.
            texts[std::string(cells.front())].assign(cells.begin() + 1, cells.end());
        }
    }
    return texts;
}

std::vector<LevelConfig> ShippedContent::Locations() const {
    std::vector<LevelConfig> levels = balance.LevelConfigs;
    std::erase_if(levels, [](const LevelConfig& level) { return level.LevelType != LevelType::MainGame; });
    return levels;
}

} // namespace tillside
