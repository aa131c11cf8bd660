#pragma once

#include <string>

namespace tillside {

class Container;

// What the world views of one kind of level look like.
struct WorldViewLooks {
    // The coins that visitors leave behind, which only the main game has.
    bool CashTips = false;
    // The template and the group of the cash effects.
    std::string CashFx;
    std::string CashFxGroup;
};

// The bubbles, bars, texts and effects that every kind of level shows over its world, with their pools.
void BindWorldViews(Container& scope, const WorldViewLooks& looks);

} // namespace tillside
