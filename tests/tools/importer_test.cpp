/*
 * Tests the importer, which turns folders of sheets into JSON tables, and the downloader, which
 * saves a spreadsheet's sheets as files. The importer's tests write small sheets into a temporary
 * project, import them and load the output back through the game's own table classes, so that both
 * ends of the format are checked. The downloader's tests put a fake service in place of the real
 * one and look at the files that are left on disk.
 */
#include "core/balance/table_classes.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "importer/content_import.h"
#include "importer/sheet_csv_downloader.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace tillside {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Files = std::map<std::string, std::string>;

struct Project {
    // Takes the files by value because it adds two of its own: the list of tables and a common
    // text sheet. These are assigned last, so a test can't replace them under the same names.
    void Import(Files files) const {
        files["balance/tables.json"] = R"([{"Name":"Main","TableAsset":"BalanceConfig","Sheets":"balance"},
            {"Name":"Texts","TableAsset":"LocalizationTable","Sheets":"texts"}])";
        files["texts/common.tsv"] = "Token\tEnglish\nok\tFine\\nthanks\n";
        for (const auto& [name, text] : files)
            WriteFileAtomically(folder.PathOf(name), text);
        ImportContent(folder.GetPath(), folder.PathOf("out"));
    }
    std::string Output(const std::string& name) const {
        return ReadFile(folder.PathOf("out/balance/" + name + ".json"));
    }

    TemporaryFolder folder;
    // Swallows the log, so that the faults provoked here do not fill the test's output.
    LogCapture quiet{[](LogLevel, std::string_view) {}};
};

TEST(Importer, SheetsBecomeATableThatCarriesItsParsedRewards) {
    const Project project;
    // The input mixes what spreadsheets export: a byte order mark, Windows line ends, a no-break
    // space in 7 200, a decimal comma in 0,25 and a last line without an end. Columns and rows
    // that begin with # are skipped, and so is the blank line, which leaves two tasks.
    project.Import({
        {"balance/Constants.tsv",
         "\xEF\xBB\xBFkey\tvalue\r\nMaxOfflineTime\t7\u00A0200\r\nOfflineIncomeReduceK\t0,25\r\n"},
        {"balance/Tasks.csv",
         "ID\t# why\t#\tTaskType\tRewardText\tCount\n# dropped\n\n1\ta\tb\tSellItem\tHard-5\t1 000\n2\t\t\t\t\t3"},
        {"balance/Boosts.tsv", "Id\t# only a header\n"},
    });
    BalanceConfig balance;
    balance.LoadFromJson(project.Output("Main"));
    EXPECT_EQ(balance.MaxOfflineTime, 7200);
    EXPECT_EQ(balance.OfflineIncomeReduceK, 0.25f);
    ASSERT_EQ(balance.Tasks.size(), 2);
    EXPECT_EQ(balance.Tasks[0].TaskType, GameEvents::SellItem);
    EXPECT_EQ(balance.Tasks[0].Count, 1000);
    EXPECT_THAT(balance.Tasks[0].Rewards, testing::ElementsAre(Reward(GameParamType::Hard, 0, 5)));
    // The second task has only an id and a count; its empty cells are no fault.
    EXPECT_EQ(balance.Tasks[1].Count, 3);
}

// The common sheet's token "ok" comes out as "OK", and a language without a translation gets the
// token as its text. The suffix sheet keeps "exp3" in lower case and leaves the gap empty. Its
// columns are also swapped, so they must be found by their headers.
TEST(Importer, TextsAreMergedAndOnlyTheMainOnesNormalised) {
    const Project project;
    project.Import({{"texts/number_suffixes.tsv", "English\tToken\nK\texp3\n"}});
    LocalizationTable texts;
    texts.LoadFromJson(project.Output("Texts"));
    ASSERT_TRUE(texts.Find("OK") && texts.Find("exp3"));
    EXPECT_EQ(texts.Find("OK")->Translations[1], "Fine\nthanks");
    EXPECT_EQ(texts.Find("OK")->Translations[8], "OK");
    EXPECT_EQ(texts.Find("exp3")->Translations[8], "");
}

TEST(Importer, AFaultNamesItsPlaceAndWritesNothing) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"balance/Items.tsv", "#\tPrice\n# note\n\t25O",
         "(balance:Items:2:1) line 3, column Price: \"25O\" is not a number"},
        {"balance/Items.tsv", "Price\nnan", "is not a number"},
        {"balance/Items.tsv", "Region\n1.5", "is not a whole number"},
        {"balance/Items.tsv", "ShowUI\nyes", "is not a TRUE or FALSE"},
        {"balance/Items.tsv", "PriceType\nGold", "is not a GameParamType"},
        {"balance/Items.tsv", "Prize", "there is no column \"Prize\""},
        {"balance/Items.tsv", "Price\tPrice", "stands twice"},
        {"balance/Items.tsv", "Price\n1\t2", "stands under no column"},
        {"balance/Tasks.tsv", "Rewards", "there is no column"},
        {"balance/Itmes.tsv", "Price", "the Itmes table matches no list"},
        {"balance/LevelConfigs.tsv", "OnUnlockRewards\nGold-1", "(balance:LevelConfigs:1) line 2: \"Gold\""},
        {"balance/Constants.tsv", "key\tvalue\nSpeed\t1", "there is no constant"},
        {"balance/Constants.tsv", "key\tvalue\nMaxOfflineTime\t1\nMaxOfflineTime\t2",
         "line 3: MaxOfflineTime is set twice"},
        {"texts/more.tsv", "Token\tEnglish\nOK\tAgain", "OK is already in the common table"},
        {"texts/more.tsv", "Token\tKlingon", "there is no column"},
    };
    for (const auto& [name, text, message] : cases) {
        // A new project for each case, so the missing output folder below speaks for this import
        // alone.
        const Project project;
        EXPECT_THAT([&] { project.Import({{name, text}}); }, ThrowsMessage<Error>(HasSubstr(message)));
        EXPECT_FALSE(std::filesystem::exists(project.folder.PathOf("out")));
    }
}

struct FakeSpreadsheets final : ISpreadsheetService {
    std::string Authorize(std::string_view, std::string_view, std::string_view keptToken) override {
        // Adds a letter to the token that was kept, so the stored token shows how many
        // authorisations have passed it on.
        return std::string(keptToken) + "t";
    }
    std::vector<std::string> ListSheets(std::string_view) override {
        std::vector<std::string> titles;
        for (const auto& [title, values] : Sheets)
            titles.push_back(title);
        return titles;
    }
    SheetValues GetValues(std::string_view, std::string_view title) override { return Sheets.at(std::string(title)); }

    std::map<std::string, SheetValues> Sheets;
};

class SheetDownload : public testing::Test {
protected:
    void Download(const std::string& credentials = "key.json") {
        DownloadSheetsAsCSV(service, "id", folder.PathOf("sheets"), folder.PathOf(credentials));
    }
    void SetUp() override { WriteFileAtomically(folder.PathOf("key.json"), "secret"); }

    TemporaryFolder folder;
    FakeSpreadsheets service;
    // Declared before the capture, whose callback writes to it, and therefore destroyed after it.
    std::string log;
    LogCapture capture{[this](LogLevel, std::string_view line) { log += line; }};
};

TEST_F(SheetDownload, SavesEachSheetAndKeepsTheTokenApartAndPrivate) {
    // Without credentials the download only logs a message and returns; it must not throw.
    Download("absent.json");
    EXPECT_THAT(log, HasSubstr("No credentials file at path"));

    service.Sheets = {{"Items", {{"a", "b"}, {"", "2"}}}, {"Old (IGNORE)", {{"x"}}}, {"Tasks", {{"x"}}}};
    Download();
    // The first download saved Tasks.csv. Emptying the sheet and downloading again checks that the
    // old file is removed and not left behind.
    service.Sheets["Tasks"].clear();
    Download();
    // An empty first cell still gets its tab, or the 2 would move into column a.
    EXPECT_EQ(ReadFile(folder.PathOf("sheets/Items.csv")), "a\tb\n\t2");
    EXPECT_FALSE(FileExists(folder.PathOf("sheets/Old (IGNORE).csv")));
    EXPECT_FALSE(FileExists(folder.PathOf("sheets/Tasks.csv")));

    using std::filesystem::perms;
    EXPECT_EQ(ReadFile(folder.PathOf("key.json")), "secret");
    // One letter for each of the two authorised downloads: the second was given the token that the
    // first had saved.
    EXPECT_EQ(ReadFile(folder.PathOf("key.json.token")), "tt");
    EXPECT_EQ(std::filesystem::status(folder.PathOf("key.json.token")).permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(SheetDownload, RefusesTitlesThatLeaveTheFolderAndCellsThatShiftColumns) {
    const std::pair<std::string, std::string> cases[] = {
        {"../up", "x"}, {"a/b", "x"}, {"a\\b", "x"}, {"Tab", "a\tb"}, {"Break", "a\nb"}};
    for (const auto& [title, cell] : cases) {
        // The map sorts "!first" ahead of the bad titles, so a good sheet is met first. That the
        // folder is still absent shows that nothing is written before every sheet has passed.
        service.Sheets = {{"!first", {{"fine"}}}, {title, {{cell}}}};
        EXPECT_THAT([&] { Download(); }, ThrowsMessage<Error>(HasSubstr(title)));
        EXPECT_FALSE(std::filesystem::exists(folder.PathOf("sheets")));
    }
}

} // namespace
} // namespace tillside
