#pragma once

#include "core/vocabulary/quality.h"

#include <string>
#include <string_view>

namespace tillside {

class CharacterCard;
class GameResources;
class Image;

// How every screen names and pictures characters and qualities.

// In the player's language. The quality None has no name.
std::string CharacterName(int cardId);
std::string QualityName(Quality quality);
// The quality's word as it stands beside a name. Where a language's words agree with a noun, the name's text
// `<nameToken>_GENDER` gives "m", "f", "n", "mpl" or "fpl", and the word takes that form; "-" keeps the plain word,
// which agrees with "card".
std::string QualityNameBeside(Quality quality, std::string_view nameToken);
// Beside the character's name.
std::string QualityNameOf(const CharacterCard& card);

// The name of a character's picture. An owned card with an animated avatar shows a still of that.
std::string AvatarNameOf(const CharacterCard& card, const GameResources& resources);

// The small card that stands for a quality, and the two layers of a full one.
std::string QualityIconName(Quality quality);
void DrawCardFrames(Image& frame, Image& back, Quality quality, const GameResources& resources);

// Equipment has a scale of its own, with the same steps.
constexpr Quality ToQuality(InventoryItemQuality quality) {
    return static_cast<Quality>(quality);
}

} // namespace tillside
