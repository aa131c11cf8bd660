#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// A language of the game, numbered by its column in the text sheets.
ENUM(Language, None = -1, Russian = 0, English = 1, Deutsch = 2, French = 3, Spanish = 4, Portuguese = 5, Turkish = 6,
     Italian = 7, Polski = 8);

inline constexpr int LanguageCount = 9;

} // namespace tillside
