/*
 * Gives the storage host a film to serve and plays the game with drawing until something has come
 * of it.
 */
#include "support/avatar_films.h"

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "support/game_driver.h"

#include <filesystem>

namespace tillside {

void ServeAvatarFilm(OutsideWorld& world, std::string_view name) {
    const Asset* film = Assets::Current().FindByName("videos", name, ".webm");
    if (!film)
        throw Error("The build made no film {}", name);
    std::filesystem::create_directories(world.Storage.PathOf("videos"));
    // Without overwrite_existing, copy_file throws when the film is already there from an earlier
    // call.
    std::filesystem::copy_file(film->File, world.Storage.PathOf(fmt::format("videos/{}.webm", name)),
                               std::filesystem::copy_options::overwrite_existing);
}

bool RunDrawingUntil(GameDriver& game, const std::function<bool()>& condition, float mostSeconds) {
    // The condition is checked before each frame and once after the last, so 3 seconds give it
    // about 180 frames.
    for (float waited = 0; waited < mostSeconds; waited += Player::FrameSeconds) {
        if (condition())
            return true;
        game.Step();
        game.GetEngine().Draw();
    }
    return condition();
}

} // namespace tillside
