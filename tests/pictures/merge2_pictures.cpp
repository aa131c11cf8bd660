/*
 * Photographs the merge minigame: its button, its window, a piece being dragged, the finished task
 * and a box opening. The setting that turns it on has to be in the launch.
 */
#include "minigame/merge2/merge_board.h"
#include "pictures/pictures.h"

namespace tillside {
namespace {

// Cells are stored row by row, so row 3, column 4 is cell 3 * 6 + 4 = 22.
constexpr int Columns = 6;

TEST_F(Pictures, Merge2) {
    Launch launch = PastTutorial();
    launch.Settings = R"("Merge2": true)";
    Start(launch);
    game.RunFor(1);
    game.Screenshot("Merge2HudButton");

    game.Tap("Extras/Merge2");
    game.RunFor(1);
    game.Screenshot("Merge2Window");

    game.Tap("Merge2Window/Start");
    game.RunFor(1);
    const auto& cells = game.Get<IMergeSlotsHolder>().GetAllSlots();
    const auto pixel = [&](int row, int column) {
        return Player::PixelOf(cells.at(row * Columns + column)->Transform());
    };
    game.Press(pixel(3, 4));
    // Stops six tenths of the way to the next cell, with the piece still held.
    game.MoveTo(pixel(3, 4) + (pixel(2, 4) - pixel(3, 4)) * 0.6f, 10);
    game.Screenshot("Merge2Dragging");
    game.MoveTo(pixel(2, 4), 4);
    game.Release();
    game.RunFor(1);
    game.Screenshot("Merge2TaskDone");

    game.Tap("Merge2Window/Card/Button");
    game.RunFor(1);
    game.Tap("Merge2Window/Start");
    game.RunFor(1);
    game.Tap(*cells.at(2 * Columns + 4)->Transform().FindNode("Drop/Button"));
    game.RunFor(0.2f);
    game.Screenshot("Merge2BoxOpening");
    game.RunFor(1);
    game.Screenshot("Merge2Round");
}

} // namespace
} // namespace tillside
