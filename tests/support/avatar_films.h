#pragma once

#include <functional>
#include <string_view>

namespace tillside {

class GameDriver;
struct OutsideWorld;

// Puts the film that the build made of a portrait where the storage host serves it, as the game's own server does.
void ServeAvatarFilm(OutsideWorld& world, std::string_view name);

// Steps and draws, since a video plays only in the frames in which it is drawn, until the condition holds.
bool RunDrawingUntil(GameDriver& game, const std::function<bool()>& condition, float mostSeconds = 3);

} // namespace tillside
