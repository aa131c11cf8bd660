/*
 * Takes one picture, from a launch that Begin starts, of the loading window.
 */
#include "pictures/pictures.h"

namespace tillside {
namespace {

TEST_F(Pictures, Loading) {
    Begin();
    game.Step(100);
    game.Screenshot("LoadingWindow");
}

} // namespace
} // namespace tillside
