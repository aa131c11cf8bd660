/*
 * Plays the equipment screens through taps and reads back what they show: wearing, comparing,
 * merging, new marks and scrolling. The tests give the inventory its pieces by row, open the
 * Outfit window and walk by node path into the item and upgrade windows. Cells are named
 * column_row, so a path such as Items/1_0 rests on the list's order, which here puts the piece
 * with the larger bonus first. One test leaves the windows out and asks the inventory itself, to
 * hold it to the same merge limit.
 */
#include "economy/inventory/inventory_system.h"
#include "screens/inventory/inventory_window.h"
#include "support/play.h"

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Rows of the equipment sheet.
constexpr int PaperHat = 1;
constexpr int Cap = 2;
constexpr int ChefsHat = 4;
constexpr int PlainApron = 9;
constexpr int Neckerchief = 17;

class InventoryScreens : public Play {
protected:
    // Pieces go in before the window opens, so the starting category, the order and the new marks
    // are those that a freshly opened window picks.
    void OpenWith(std::initializer_list<int> rows) {
        game.Start(PastTutorial());
        for (const int row : rows)
            Inventory().AddItem(row);
        Open();
    }
    void Open() { Go("MainWindow/Outfit"); }
    // The 0.8 seconds give windows and lists time to change before the next path is looked up or
    // the next check is made.
    void Go(std::string_view path) {
        game.Tap(path);
        game.RunFor(0.8f);
    }
    IInventorySystem& Inventory() { return game.Get<IInventorySystem>(); }
    // Reads on from index 0 until GetShown gives null, with rows.size() as both the count so far
    // and the next index. An empty list gives an empty vector. A worn piece is not listed, so it
    // is missing here too.
    std::vector<int> ListedRows() {
        std::vector<int> rows;
        const auto& list = game.Find<EquipmentList>("InventoryWindow/Items");
        while (const InventoryItemUI* view = list.GetShown(static_cast<int>(rows.size())))
            rows.push_back(view->GetAssignedItem()->Config.Id);
        return rows;
    }
};

TEST_F(InventoryScreens, APieceIsWornAndMergedIntoAndSurvivesARestart) {
    OpenWith({PaperHat, PaperHat, Cap});
    // With no hat worn the slot has nothing to describe, so this tap must open no window.
    Go("InventoryWindow/HeadSlot");
    EXPECT_FALSE(game.IsShown("ItemInfoWindow"));

    // The cap sorts first, so 1_0 is one of the two paper hats, worth 5%.
    Go("InventoryWindow/Items/1_0");
    Go("ItemInfoWindow/Equip");
    EXPECT_EQ(game.TextOf("InventoryWindow/TotalBonus"), "+5%");
    EXPECT_EQ(game.Find<Skeleton>("InventoryWindow/Figure").GetAttachment("head"), "head_1");

    Go("InventoryWindow/HeadSlot");
    Go("ItemInfoWindow/Upgrade");
    EXPECT_EQ(game.TextOf("InvItemUpgradeWindow/Boosts"), "Income: 5%") << "no gain before a piece is chosen";
    // The candidates are the cap and the other paper hat. Together they give two levels, 1 + 2 =
    // 3, the level the slot must still show after the restart.
    Go("InvItemUpgradeWindow/Candidates/0_0");
    Go("InvItemUpgradeWindow/Candidates/1_0");
    EXPECT_EQ(game.TextOf("InvItemUpgradeWindow/LevelIncrease"), "Lv.1 +2");
    EXPECT_THAT(game.TextOf("InvItemUpgradeWindow/Boosts"), HasSubstr("<sprite name=arrow>"));
    EXPECT_EQ(game.TextOf("InvItemUpgradeWindow/Progress"), "Lv.3");
    Go("InvItemUpgradeWindow/Merge");
    Go("InvItemUpgradeWindow/Close");
    // Both spares are used up and the worn hat is not listed, so nothing is left.
    EXPECT_THAT(ListedRows(), ElementsAre());

    game.Restart();
    Open();
    EXPECT_EQ(Inventory().GetAllItems().size(), 1u);
    EXPECT_EQ(game.TextOf("InventoryWindow/HeadSlot/Level"), "3");
    EXPECT_EQ(game.TextOf("InventoryWindow/TotalBonus"), "+7%");

    Go("InventoryWindow/HeadSlot");
    Go("ItemInfoWindow/Unequip");
    EXPECT_THAT(ListedRows(), ElementsAre(PaperHat));
    EXPECT_EQ(game.Find<Skeleton>("InventoryWindow/Figure").GetAttachment("head"), "default");
}

// A Russian adjective takes the gender of its noun: masculine for the chef's hat, feminine for the
// cap. One fixed word for each quality would be wrong for some pieces.
TEST_F(InventoryScreens, APiecesQualityAgreesWithItsNameInRussian) {
    Launch launch = PastTutorial();
    launch.Locale = "ru";
    game.Start(launch);
    for (const int row : {ChefsHat, Cap})
        Inventory().AddItem(row);
    Open();
    EXPECT_EQ(game.TextOf("InventoryWindow/Items/0_0/Rarity"), "Легендарный") << "колпак";
    EXPECT_EQ(game.TextOf("InventoryWindow/Items/1_0/Rarity"), "Редкая") << "кепка";
}

// The bonus shown is the difference from the worn piece. With nothing worn the chef's hat shows
// its full +40%; once it is on, the cap's 10% shows as 10 - 40 = -30%. Equipping the cap then
// returns the chef's hat to the list without an unequip in between.
TEST_F(InventoryScreens, PiecesAreComparedWithTheWornOneWhichTheyReplace) {
    OpenWith({PaperHat, ChefsHat, Cap});
    EXPECT_THAT(ListedRows(), ElementsAre(ChefsHat, Cap, PaperHat));
    EXPECT_EQ(game.TextOf("InventoryWindow/Items/0_0/Name"), "Chef’s Hat");
    Go("InventoryWindow/Items/0_0");
    EXPECT_THAT(game.TextOf("ItemInfoWindow/Bonus"), EndsWith(">+40%"));
    Go("ItemInfoWindow/Equip");

    Go("InventoryWindow/Items/0_0");
    EXPECT_EQ(game.TextOf("ItemInfoWindow/Bonus"), "<color=#EA3323>-30%");
    Go("ItemInfoWindow/Equip");
    EXPECT_THAT(ListedRows(), ElementsAre(ChefsHat, PaperHat));
}

// The open category keeps its marks until it is left. Head still counts 2 while it is shown and
// loses them on the move to Apron, whose own 1 stays for now.
TEST_F(InventoryScreens, NewMarksGoWhenTheirCategoryIsLeft) {
    OpenWith({PaperHat, Cap, PlainApron});
    EXPECT_EQ(game.TextOf("Categories/Head/NewBadge"), "2");
    Go("Categories/Apron");
    EXPECT_FALSE(game.IsShown("Categories/Head/NewBadge"));
    EXPECT_EQ(game.TextOf("Categories/Apron/NewBadge"), "1");
    Go("InventoryWindow/Close");
    // The apron was added last, so back() is the piece whose category was open: closing the window
    // counts as leaving it.
    EXPECT_FALSE(Inventory().GetAllItems().back()->Data.IsNew);
}

TEST_F(InventoryScreens, ItOpensWhereTheNewPiecesAreWhenThereIsNoSpareHat) {
    OpenWith({PlainApron});
    EXPECT_THAT(ListedRows(), ElementsAre(PlainApron));
    Go("InventoryWindow/Close");

    // Seen, it no longer calls: the hats come first again.
    Open();
    EXPECT_THAT(ListedRows(), ElementsAre());
    Go("InventoryWindow/Close");
    Inventory().AddItem(Cap);
    Open();
    EXPECT_THAT(ListedRows(), ElementsAre(Cap));
}

// The neckerchief is the one piece owned and is new, so its category opens by itself and the piece
// stands at 0_0.
TEST_F(InventoryScreens, ANeckerchiefIsWornWhereItCanBeSeen) {
    OpenWith({Neckerchief});
    Go("InventoryWindow/Items/0_0");
    Go("ItemInfoWindow/Equip");
    EXPECT_EQ(game.Find<Skeleton>("InventoryWindow/Figure").GetAttachment("accessory"), "accessory_1");
    EXPECT_EQ(game.TextOf("InventoryWindow/TotalBonus"), "+5%");
}

TEST_F(InventoryScreens, NothingMoreIsSelectedOnceTheTopLevelIsReached) {
    OpenWith({ChefsHat, Cap, PaperHat});
    // Sorted, the list is chef's hat, cap, paper hat, so 2_0 upgrades the paper hat and leaves the
    // other two as candidates 0_0 and 1_0.
    Go("InventoryWindow/Items/2_0");
    Go("ItemInfoWindow/Upgrade");
    Go("Candidates/0_0");
    Go("Candidates/1_0");
    EXPECT_THAT(game.TextOf("TextMessageUI"), HasSubstr("top level"));
    EXPECT_FALSE(game.IsShown("Candidates/1_0/Selected"));

    // A second tap takes the chef's hat out of the choice again, which makes room for the cap.
    Go("Candidates/0_0");
    Go("Candidates/1_0");
    EXPECT_TRUE(game.IsShown("Candidates/1_0/Selected"));
}

// The rule is the inventory's, so a merge that any caller asks for stops where the window's choice does.
TEST_F(InventoryScreens, AMergeTakesNoPieceOnceTheTopLevelIsReached) {
    game.Start(PastTutorial());
    for (const int row : {PaperHat, ChefsHat, Cap, Cap})
        Inventory().AddItem(row);
    // This vector is the test's own copy, in the order of adding, so its indexes stay put when the
    // merge changes the inventory.
    const std::vector<InventoryItem*> pieces = Inventory().GetAllItems();
    ASSERT_EQ(pieces.size(), 4u);
    InventoryItem& hat = *pieces[0];
    InventoryItem& worn = *pieces[3];
    Inventory().TryEquipItem(&worn);
    ASSERT_TRUE(worn.Data.IsEquipped);

    // Itself, a worn piece and one named twice are never taken; the top level is reached with the chef's hat.
    const std::vector<InventoryItem*> chosen{&hat, &worn, pieces[1], pieces[1], pieces[2]};
    const MergeOutcome preview = Inventory().PreviewMerge(hat, chosen);
    EXPECT_TRUE(preview.CapReached);
    EXPECT_EQ(preview.Experience, Inventory().PreviewMerge(hat, {pieces[1]}).Experience)
        << "what comes after the top level adds nothing";
    EXPECT_FALSE(Inventory().PreviewMerge(hat, {}).CapReached);

    // The id is read before the merge, so the last check can look the cap up afresh.
    const int capId = pieces[2]->Data.Id;
    Inventory().UpgradeItem(hat, chosen);
    EXPECT_EQ(Inventory().GetItemLevel(hat), preview.Level);
    EXPECT_GE(Inventory().GetItemLevel(hat), hat.Config.MaxLevel);
    std::vector<int> left;
    for (const InventoryItem* piece : Inventory().GetAllItems())
        left.push_back(piece->Config.Id);
    EXPECT_THAT(left, ElementsAre(PaperHat, Cap, Cap)) << "the chef's hat is merged, the spare cap kept";
    EXPECT_NE(Inventory().GetItemData(capId), nullptr);
}

TEST_F(InventoryScreens, APieceFarDownEitherListCanBeTapped) {
    game.Start(PastTutorial());
    Inventory().AddItems(PaperHat, 60);
    Open();
    // This one point serves the drags in both windows, so both lists must lie under it.
    const Vec2 middle = game.PixelOf(game.Find("InventoryWindow/Items"));
    for (int swipe = 0; swipe < 12; ++swipe)
        game.Drag(middle, game.PixelOf(game.Find("InventoryWindow/Slots")), 20);
    game.RunFor(2);
    // Sixty hats in rows of four fill rows 0 to 14. Cell 3_14 is index 14 * 4 + 3 = 59, the very
    // last.
    Go("InventoryWindow/Items/3_14");
    Go("ItemInfoWindow/Upgrade");
    for (int swipe = 0; swipe < 12; ++swipe)
        game.Drag(middle, game.PixelOf(game.Find("InvItemUpgradeWindow/Progress")), 20);
    game.RunFor(2);
    // The hat being upgraded is no candidate for itself, so 59 remain and the last is index 14 * 4
    // + 2 = 58.
    Go("Candidates/2_14");
    EXPECT_TRUE(game.IsShown("Candidates/2_14/Selected"));
}

} // namespace
} // namespace tillside
