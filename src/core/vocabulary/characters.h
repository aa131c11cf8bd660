#pragma once

#include "engine/data/reflect.h"

namespace tillside {

// Whose look a character wears. Saves hold the numbers, which is why Character2 stays before Character1.
ENUM(CharacterSkin, None = 0, Citizen1 = 1, Citizen2 = 2, Citizen3 = 3, Citizen4 = 4, Citizen5 = 5, Character0 = 6,
     DefaultCustomer = 7, Character2 = 8, Character1 = 9, Character3 = 10, Character4 = 11, Character5 = 12,
     Character6 = 13, Character7 = 14, Character8 = 15, Character9 = 16, Character10 = 17, Character11 = 18,
     Character12 = 19, Character13 = 20, Character14 = 21, Character15 = 22, Character16 = 23, Character17 = 24,
     Character18 = 25, Character19 = 26, Character20 = 27, Character21 = 28, Character22 = 29, Character23 = 30,
     Character24 = 31);

// Where a piece of equipment is worn.
ENUM(CharacterBodyPart, None = 0, Head = 1, Body = 2, Apron = 3, Tool = 4, Accessory = 5);

// The job that a character card can take.
ENUM(CharacterCardType, Other = 0, MainCharacter = 1, WorkerGirl = 2, ManagerGirl = 3);

} // namespace tillside
