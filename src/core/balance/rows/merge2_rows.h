#pragma once

#include "engine/data/reflect.h"

#include <string>
#include <vector>

namespace tillside {

// An object of the merge board. Two of one level merge into one of the next.
struct Merge2Config {
    int level = 0;
    std::string spriteName;

    RECORD(level, spriteName)
};

// A box on the merge board and the objects it gives out, in order.
struct Merge2BoxConfig {
    int ID = 0;
    std::string SpriteName;
    std::string BoxObjects;

    // Filled from the text at import.
    std::vector<Merge2Config> BoxMerge2Configs;
    void OnParsed();

    RECORD(ID, SpriteName, BoxObjects, BoxMerge2Configs)
};

} // namespace tillside
