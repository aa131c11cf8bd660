/*
 * Plays the merge minigame through the running game, tapping and dragging as a player does, and
 * checks the cells, the tickets, the round's flag and the current task. The fixture turns rows and
 * columns into cells and pixels, and prints the board as short strings to compare with the start
 * fill. Tests that drag open the board and start a round first. Where play would be a long way to
 * a state, they set cells, send events or overwrite the stored text directly. Restarts then show
 * what is kept and what the scene fills in anew.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "core/media/sound_events.h"
#include "core/state/game_flags.h"
#include "economy/cards/character_card.h"
#include "economy/currency/currency_system.h"
#include "engine/graphics/image.h"
#include "engine/storage/preferences.h"
#include "minigame/merge2/merge2_spawn_system.h"
#include "minigame/merge2/merge2_task_system.h"
#include "minigame/merge2/merge_system.h"
#include "support/play.h"
#include "ui/buttons/base_button.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

constexpr std::string_view HudButton = "Extras/Merge2";
constexpr std::string_view Start = "Merge2Window/Start";
constexpr std::string_view Card = "Merge2Window/Card/Button";
constexpr int Columns = 6;

// Replaces whatever settings the launch carried, and leaves the rest of it as given.
Launch WithBoard(Launch launch = PastTutorial()) {
    launch.Settings = R"("Merge2": true)";
    return launch;
}

class Merge2 : public Play {
protected:
    // Starts the game itself, so a test that already runs one closes it first.
    void OpenBoard(Launch launch = WithBoard()) {
        game.Start(launch);
        game.Tap(HudButton);
        game.WaitFor(Start);
    }
    void StartRound() {
        game.Tap(Start);
        game.RunFor(1);
    }

    // Cells are numbered row by row from 0; an index past the board throws from at() instead of
    // reading beyond it.
    IMergeSlotView& Cell(int index) const { return *game.Get<IMergeSlotsHolder>().GetAllSlots().at(index); }
    // For example, row 4, column 2 is 4 * 6 + 2 = 26.
    static int At(int row, int column) { return row * Columns + column; }
    // An empty cell and a box both give 0, so a test that must tell them apart looks at Data() or
    // Board().
    int LevelAt(int index) const {
        const Merge2Content& content = Cell(index).Data();
        return content && !content->IsBoxObject() ? content->GetLevel() : 0;
    }
    Vec2 PixelOfCell(int index) const { return Player::PixelOf(Cell(index).Transform()); }
    void DragCell(int from, int to) {
        game.Drag(PixelOfCell(from), PixelOfCell(to));
        game.RunFor(1);
    }
    void TapCell(int index) {
        game.Tap(*Cell(index).Transform().FindNode("Drop/Button"));
        game.RunFor(1);
    }

    // Row by row: the cover (F, L or B) and what stands there (a level, x for a box, . for nothing).
    std::vector<std::string> Board() const {
        std::vector<std::string> rows;
        const auto& cells = game.Get<IMergeSlotsHolder>().GetAllSlots();
        for (size_t index = 0; index < cells.size(); ++index) {
            // Indexes 0, 6, 12 and so on open a new row, so rows.back() below always exists.
            if (index % Columns == 0)
                rows.emplace_back();
            const IMergeSlotView& cell = *cells[index];
            std::string& row = rows.back();
            row += row.empty() ? "" : " ";
            // The cover's numeric value picks the letter, so the order of "FLB" must follow the
            // order of the enum.
            row += "FLB"[static_cast<int>(cell.GetSlotViewState())];
            const Merge2Content& content = cell.Data();
            row += !content ? "." : content->IsBoxObject() ? "x" : std::to_string(content->GetLevel());
        }
        return rows;
    }
    // The start of the board, with its four objects that can be moved.
    const std::vector<std::string> startBoard = {"B1 B1 B1 B1 B1 B1", "B1 B1 L1 L1 B1 B1", "B1 L1 L1 L1 L1 B1",
                                                 "L1 F1 F. F. F1 L1", "L1 F. F1 F1 F. L1", "B1 L1 F. F. L1 B1",
                                                 "B1 B1 L1 L1 B1 B1"};

    double Tickets() const { return game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::MiniGameTickets); }
    bool RoundRuns() const { return game.Get<GameFlags>().Has(GameFlag::Merge2GameIsAvailable); }
    // The first task listed. It is looked up on each call, so after a claim the same expression
    // gives the next task.
    Merge2GameTask& Task() const { return *game.Get<Merge2TaskSystem>().GetTasks().at(0); }
    const BalanceConfig& Balance() const { return game.Get<GameBalanceConfigs>().DefaultBalance(); }
};

TEST_F(Merge2, OnlyTheDevelopmentSwitchPutsTheBoardIntoTheGame) {
    game.Start(PastTutorial());
    EXPECT_TRUE(game.Get<GameFlags>().Has(GameFlag::MiniGameButtonUnlocked)) << "every feature is open";
    EXPECT_EQ(Player::TryFind("Merge2Window"), nullptr);
    EXPECT_EQ(Player::TryFind(HudButton), nullptr);

    game.Close();
    OpenBoard(WithBoard({.Tutorial = false}));
    EXPECT_TRUE(game.Get<GameFlags>().Has(GameFlag::MiniGameButtonUnlocked)) << "the switch opens its button";
    EXPECT_EQ(Board(), startBoard);
}

TEST_F(Merge2, ARoundCostsATicketAndBringsItsTask) {
    OpenBoard();
    // The price, then the tickets held: one of three, which leaves the two checked after the
    // start.
    EXPECT_EQ(game.TextOf(Start), "Play 1/3");
    EXPECT_TRUE(game.Find<BaseButton>(Start).IsInteractable());
    EXPECT_TRUE(game.IsShown("Merge2Window/Backdrop"));

    StartRound();
    EXPECT_EQ(Tickets(), 2);
    EXPECT_TRUE(RoundRuns());
    EXPECT_FALSE(game.IsShown("Merge2Window/Backdrop"));
    EXPECT_FALSE(game.Find<BaseButton>(Start).IsInteractable());
    EXPECT_EQ(game.TextOf("Merge2Window/Card/Open/Sentence"), "Find a <color=#2f8fb3>seashell</color>");
    EXPECT_TRUE(game.Find<Image>("Merge2Window/Card/Avatar").GetSprite());
    EXPECT_NE(Task().CharacterID(), MainCharacterCardId) << "a colleague asks, never the player's own character";
    EXPECT_NEAR(game.Find("Merge2Window/Card").GetAnchoredPosition().Y, -50, 1);
}

TEST_F(Merge2, WithoutTicketsNoRoundStarts) {
    OpenBoard();
    // Spends all three tickets that a new game holds.
    game.Get<ICurrencySystem>().SpendCurrency(GameParamType::MiniGameTickets, 3, SpendCurrencyPlace::MiniGame);
    // The window is left and opened again, so the button is checked as a fresh opening shows it.
    game.PressKey(Key::Escape);
    game.RunFor(1);
    game.Tap(HudButton);
    game.WaitFor(Start);
    EXPECT_EQ(game.TextOf(Start), "Play 1/0");
    EXPECT_FALSE(game.Find<BaseButton>(Start).IsInteractable());
}

TEST_F(Merge2, AnObjectMovesOrFliesBackUnlessItMerges) {
    OpenBoard();
    StartRound();

    // Dropped outside every cell, an object flies home; two of a kind at the top don't merge.
    game.Drag(PixelOfCell(At(4, 2)), PixelOfCell(At(4, 2)) + Vec2{0, 2000});
    game.RunFor(1);
    EXPECT_EQ(LevelAt(At(4, 2)), 1);
    // The last row of the objects is the highest level, which has nothing to merge into.
    const Merge2Config& top = Balance().Merge2Objects.back();
    auto& spawn = game.Get<IMerge2SpawnSystem>();
    // Both cells are free and empty in the start fill, so the drag meets only the rule about the
    // top level.
    Cell(At(4, 1)).SetData(spawn.GenerateNewData(top), {});
    Cell(At(5, 2)).SetData(spawn.GenerateNewData(top), {});
    DragCell(At(4, 1), At(5, 2));
    EXPECT_EQ(LevelAt(At(4, 1)), top.level);
    EXPECT_EQ(LevelAt(At(5, 2)), top.level);

    // Asks the rule directly, without a drag. The pair is the cell dragged from, then the cell
    // dropped on, and a null result means no merge.
    auto& rules = game.Get<IMergeSystem>();
    EXPECT_EQ(rules.TryMerge2({&Cell(At(3, 2)), &Cell(At(3, 1))}), nullptr) << "from an empty cell";
    EXPECT_EQ(rules.TryMerge2({&Cell(At(3, 1)), &Cell(At(3, 2))}), nullptr) << "onto an empty cell";
    EXPECT_EQ(rules.TryMerge2({&Cell(At(3, 1)), &Cell(At(3, 1))}), nullptr) << "onto itself";

    // Onto an empty cell it moves, and onto a locked one too, where it stays until a merge frees the cell.
    Cell(At(2, 2)).SetData(nullptr, {});
    // The object goes to an empty free cell, then onto the locked one emptied above. The third
    // drag tries to take it back and must do nothing: row 2 keeps its L1 and row 3 stays empty in
    // the middle.
    DragCell(At(4, 2), At(3, 2));
    DragCell(At(3, 2), At(2, 2));
    DragCell(At(2, 2), At(3, 2));
    EXPECT_EQ(Board()[2], "B1 L1 L1 L1 L1 B1");
    EXPECT_EQ(Board()[3], "L1 F1 F. F. F1 L1");
    // F8 is the top-level object set above; the cell beside it is empty because its object was
    // dragged away.
    EXPECT_EQ(Board()[4], "L1 F8 F. F1 F. L1");
}

TEST_F(Merge2, AMergeMakesTheNextLevelAndLocksTheBlockedCellsBesideIt) {
    OpenBoard();
    StartRound();
    std::vector<GameSoundType> sounds;
    // Records every sound from here on, since the drag may play others; only the merge sounds are
    // counted at the end.
    SoundEvents::OnPlay().Add(&game.Find("Merge2Window"), [&sounds](GameSoundType sound) { sounds.push_back(sound); });

    // Onto a locked cell in the second column: it is freed, and the blocked cells above and to the left are locked.
    DragCell(At(3, 1), At(2, 1));
    // The merge lands on row 2, column 1. The cell above turns from B to L, while the one at
    // column 0, on the diagonal, was L in neither board's row 0 nor needs a merge here.
    EXPECT_EQ(Board()[1], "B1 L1 L1 L1 B1 B1");
    EXPECT_EQ(Board()[2], "L1 F2 L1 L1 L1 B1");
    EXPECT_EQ(Board()[3], "L1 F. F. F. F1 L1");
    EXPECT_EQ(Board()[0], startBoard[0]) << "the diagonal and farther cells stay blocked";
    EXPECT_EQ(std::ranges::count(sounds, GameSoundType::Merge), 1);
}

TEST_F(Merge2, AClaimEndsTheRoundAndPaysABoxThatGivesOutItsObjects) {
    OpenBoard();
    StartRound();
    game.Tap(Card);
    game.RunFor(1);
    EXPECT_TRUE(RoundRuns()) << "an open task can't be claimed";
    EXPECT_EQ(Tickets(), 2);

    // Two objects of level 1 make one of level 2, the seashell that the first task asks for.
    DragCell(At(4, 2), At(4, 3));
    EXPECT_TRUE(Task().IsCompleted());
    EXPECT_TRUE(game.IsShown("Merge2Window/Card/Done"));
    EXPECT_TRUE(game.IsShown("Merge2Window/Backdrop")) << "the board waits for the claim";

    game.Tap(Card);
    game.RunFor(1);
    EXPECT_FALSE(RoundRuns());
    EXPECT_EQ(Task().GetId(), 2);
    EXPECT_FALSE(Task().IsCompleted());
    EXPECT_EQ(game.TextOf("Merge2Window/Card/Open/Sentence"), "Find a <color=#2f8fb3>starfish</color>")
        << "the claimed task is still listed while it is paid";
    // The box stands where the merged object was, so the claim took that object from the board.
    const Merge2Content& box = Cell(At(4, 3)).Data();
    ASSERT_TRUE(box && box->IsBoxObject());
    EXPECT_EQ(box->GetBoxId(), 1);

    // It gives its objects, first to last, into the first free cells, and goes with the last.
    StartRound();
    // The box holds levels 1, 1 and 2, one for each tap.
    for (int tap = 0; tap < 3; ++tap)
        TapCell(At(4, 3));
    // The two of level 1 fill the gap in row 3. The level 2 goes to row 4, column 1, the next free
    // cell, and the box's own cell is left empty.
    EXPECT_EQ(Board()[3], "L1 F1 F1 F1 F1 L1");
    EXPECT_EQ(Board()[4], "L1 F2 F. F. F. L1");
}

TEST_F(Merge2, ABoxOnAFullBoardKeepsItsObjects) {
    OpenBoard();
    const auto& cells = game.Get<IMergeSlotsHolder>().GetAllSlots();
    auto& spawn = game.Get<IMerge2SpawnSystem>();
    // Fills the gaps with top-level objects, so that no cell is free to receive anything.
    for (IMergeSlotView* cell : cells) {
        if (!cell->Data())
            cell->SetData(spawn.GenerateNewData(Balance().Merge2Objects.back()), {});
    }
    // Put in after the filling, in place of one of those objects, so the board stays full.
    Cell(At(3, 2)).SetData(spawn.GenerateBoxData(Balance().Merge2Boxes.front()), {});
    StartRound();
    TapCell(At(3, 2));
    // All three objects are still inside: the tap neither gave one out nor lost one.
    EXPECT_EQ(Cell(At(3, 2)).Data()->GetConfigs().size(), 3u);
}

TEST_F(Merge2, TheBoardAndItsTaskComeBackAfterAKill) {
    OpenBoard();
    StartRound();
    DragCell(At(4, 2), At(4, 3));
    game.Tap(Card);
    game.RunFor(1);
    StartRound();
    TapCell(At(4, 3));
    DragCell(At(3, 1), At(2, 1));
    // Taken after a claim, one object given out and another merge, so the restored board can't be
    // mistaken for the start fill.
    const std::vector<std::string> board = Board();

    game.KillAndRestart();
    game.Tap(HudButton);
    game.WaitFor(Start);
    // Covers come from the scene; what stands on the board comes back.
    std::vector<std::string> restored = Board();
    // A cell takes three characters with its space: the cover at 0, 3, 6 and the content at 1, 4,
    // 7. Comparing from 1 in steps of 3 skips the covers; position 7 is column 2. This holds while
    // levels have one digit.
    for (size_t row = 0; row < board.size(); ++row) {
        for (size_t at = 1; at < board[row].size(); at += 3)
            EXPECT_EQ(restored[row][at], board[row][at]) << "row " << row << ", cell " << at / 3;
    }
    // Three objects less the one tapped out before the kill.
    EXPECT_EQ(Cell(At(4, 3)).Data()->GetConfigs().size(), 2u) << "the box";
    EXPECT_EQ(Task().GetId(), 2);
    EXPECT_TRUE(RoundRuns());
}

TEST_F(Merge2, TheNextLocationStartsItsOwnTasksOnTheBoardLeftBehind) {
    OpenBoard();
    StartRound();
    DragCell(At(4, 2), At(4, 3));
    game.Tap(Card);
    game.RunFor(1);
    const std::vector<std::string> board = Board();

    game.GoToLevel(2);
    // Ids start from 1 in each region, so the region is checked along with the id.
    EXPECT_EQ(Task().GetRegion(), 2);
    EXPECT_EQ(Task().GetId(), 1);
    EXPECT_EQ(Board()[4], board[4]);
    EXPECT_TRUE(Cell(At(4, 3)).Data()->IsBoxObject());
}

TEST_F(Merge2, AStoredBoardReplacesTheStartFillAsFarAsItCan) {
    game.Start(WithBoard(Offline()));
    const auto restart = [this](const std::string& text) {
        game.RunFor(4);
        // Overwrites the stored board, and the flush and the kill follow at once, so the game has
        // no time to run and store its own board over it.
        game.Get<Preferences>().SetString("MERGE_SYSTEM", text);
        game.Get<Preferences>().Flush();
        game.KillAndRestart();
    };
    restart("not a board");
    // Text that isn't JSON is passed over as a whole.
    EXPECT_EQ(Board(), startBoard);

    // A box of levels that are gone leaves its cell empty; a box of no row, an unknown level, and no record at all
    // leave the start fill.
    restart(R"([{"Level":3,"BoxId":0,"BoxItemLevels":null},
                {"Level":0,"BoxId":1,"BoxItemLevels":[99]},
                {"Level":0,"BoxId":77,"BoxItemLevels":[1]},
                {"Level":99,"BoxId":0,"BoxItemLevels":null},
                {"Level":0,"BoxId":2,"BoxItemLevels":[1,1,2]},
                {"Level":0,"BoxId":0,"BoxItemLevels":null}])");
    // Record by record: level 3 is placed, the box of the missing level 99 empties its cell, box
    // 77 and level 99 keep the start's B1, box 2 is placed, and the record of zeros empties the
    // last cell. The covers stay B, as they aren't stored.
    EXPECT_EQ(Board()[0], "B3 B. B1 B1 Bx B.");
    // The text has only six records, so the second row has none and keeps its start fill.
    EXPECT_EQ(Board()[1], startBoard[1]);
    ASSERT_TRUE(Cell(4).Data());
    std::vector<int> levels;
    for (const Merge2Config& entry : Cell(4).Data()->GetConfigs())
        levels.push_back(entry.level);
    // The box's contents come from the stored levels, in their order and with the duplicate kept.
    EXPECT_THAT(levels, testing::ElementsAre(1, 1, 2));
}

TEST_F(Merge2, TheBoardIsStoredCellByCell) {
    game.Start(WithBoard());
    auto& spawn = game.Get<IMerge2SpawnSystem>();
    Cell(0).SetData(spawn.GenerateBoxData(Balance().Merge2Boxes.front()), {});
    Cell(1).SetData(nullptr, {});
    // A box is written with level 0 and the levels it still holds, an empty cell as zeros and
    // null, and a plain object with its level alone.
    const std::string text = game.Get<MergeSystem>().GetData().JsonData;
    EXPECT_THAT(text, testing::StartsWith(R"([{"Level":0,"BoxId":1,"BoxItemLevels":[1,1,2]},)"
                                          R"({"Level":0,"BoxId":0,"BoxItemLevels":null},)"
                                          R"({"Level":1,"BoxId":0,"BoxItemLevels":null},)"));
}

TEST_F(Merge2, OnlyAMergeOfTheTasksLevelCountsForIt) {
    game.Start(WithBoard());
    const auto send = [](const EventArgs& args) {
        AppEventProvider::TriggerEvent(AppEventType::Merge2Tasks, GameEvents::ReachMergeItem, args);
    };
    // Another level, a string and an event without arguments are each ignored; only the number 2,
    // the level this task wants, counts.
    send(EventArgs::Of(3));
    send(EventArgs::Of("two"));
    send({});
    EXPECT_EQ(Task().GetCurrentCount(), 0);
    send(EventArgs::Of(2));
    EXPECT_TRUE(Task().IsCompleted());
}

TEST_F(Merge2, AnnouncingATaskAgainNeverLowersItsCount) {
    game.Start(WithBoard());
    Merge2GameTask& task = Task();
    // Five needed and three counted leaves the task open, so its count could still move either
    // way.
    task.SetNeedValue(5);
    task.SetValue(3);
    // A single object is added to a cell that was empty. Were the count taken anew from fewer than
    // three matching objects, it would drop below 3.
    Cell(At(3, 2)).SetData(game.Get<IMerge2SpawnSystem>().GenerateNewData(Balance().Merge2Objects.at(1)), {});
    game.Get<Merge2TaskSystem>().OnTasksCreated(task);
    EXPECT_EQ(task.GetCurrentCount(), 3);
}

} // namespace
} // namespace tillside
