/*
 * Holds the shipped translations to three demands: each cell is filled and keeps the marks of the
 * English one, each name's gender leads to an existing quality word, and each font can draw every
 * character in use. The tests read the texts anew through the shared fixture, as a map from a
 * token to one cell per language, and name the token when they fail.
 */
#include "content/shipped_content.h"
#include "core/vocabulary/language.h"
#include "engine/base/strings.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"

#include <regex>
#include <set>

namespace tillside {
namespace {

using Translations = ShippedContent;

// What the code replaces or reads as markup: "%", "%1", "$1", braces, tags and line breaks.
std::multiset<std::string> MarksIn(const std::string& text) {
    // The order of alternatives matters: "{0}" must match whole before the single braces are
    // tried. At most one digit is taken, so "%12" yields "%1". The last alternative is a backslash
    // followed by n, not a real line break.
    static const std::regex Mark(R"([%$]\d?|\{\d\}|[{}]|<[^>]*>|\\n)");
    // A multiset lets a translation reorder its marks, but not drop or repeat one.
    return {std::sregex_token_iterator(text.begin(), text.end(), Mark), std::sregex_token_iterator()};
}

bool CanBeDrawn(Font font, char32_t character) {
    constexpr uint32_t MissingGlyph = 0;
    const auto glyphs = Typeface::For(font, character).Shape({&character, 1});
    return !glyphs.empty() && glyphs.front().Index != MissingGlyph;
}

TEST_F(Translations, NoneIsEmptyOrLosesAMark) {
    const Texts texts = ReadTexts();
    ASSERT_FALSE(texts.empty());
    for (const auto& [token, cells] : texts) {
        // This stops the test before a short row is indexed by English or a surplus column is cast
        // to a language.
        ASSERT_EQ(std::ssize(cells), LanguageCount) << token;
        const auto marks = MarksIn(cells[static_cast<size_t>(Language::English)]);
        for (size_t column = 0; column < cells.size(); ++column) {
            const std::string language = EnumName(static_cast<Language>(column));
            EXPECT_FALSE(Trim(cells[column]).empty()) << token << " is empty in " << language;
            EXPECT_EQ(MarksIn(cells[column]), marks) << token << " in " << language;
        }
    }
}

// An outfit piece's and a character's name give, in each language, the gender that a quality word takes beside them,
// or "-" where the word stays as it is; each quality has a word of every gender.
TEST_F(Translations, EveryOutfitPieceAndCharacterSaysHowItsQualityAgreesWithIt) {
    const Texts texts = ReadTexts();
    std::vector<std::pair<std::string, std::string>> names; // the name's token, and its quality
    for (const InventoryItemConfig& piece : balance.InventoryItems)
        names.emplace_back(piece.NameToken, EnumName(piece.Quality));
    for (const CharacterCardConfig& card : balance.CharacterCards)
        names.emplace_back("CHARACTER_NAME_" + std::to_string(card.CardId), EnumName(card.Quality));
    const std::set<std::string, std::less<>> genders{"m", "f", "n", "mpl", "fpl", "-"};
    for (const auto& [name, quality] : names) {
        const auto gender = texts.find(name + "_GENDER");
        ASSERT_NE(gender, texts.end()) << name;
        for (const std::string& cell : gender->second) {
            EXPECT_TRUE(genders.contains(cell)) << name << ": " << cell;
            // A quality named Epic beside a cell "mpl" needs the token EPIC_MPL.
            if (cell != "-")
                EXPECT_TRUE(texts.contains(ToUpper(quality) + "_" + ToUpper(cell))) << name;
        }
    }
}

TEST_F(Translations, TheFontsHaveEveryCharacter) {
    // Proves that the check can fail: if this absent character counted as drawable, the loop below
    // would pass whatever the fonts hold.
    ASSERT_FALSE(CanBeDrawn(Font::Bold, U'麺'));

    // Keeps the first token for each character, so a character is shaped once per font however
    // often the texts use it.
    std::map<char32_t, std::string> firstUses;
    for (const auto& [token, cells] : ReadTexts()) {
        for (const std::string& cell : cells) {
            for (const char32_t character : DecodeUtf8(cell))
                firstUses.try_emplace(character, token);
        }
    }
    for (const auto& [character, token] : firstUses) {
        for (const Font font : EnumValues<Font>())
            EXPECT_TRUE(CanBeDrawn(font, character)) << "U+" << std::hex << uint32_t{character} << " of " << token;
    }
}

} // namespace
} // namespace tillside
