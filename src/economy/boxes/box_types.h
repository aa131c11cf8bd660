#pragma once

#include "core/vocabulary/game_param_type.h"

#include <array>

namespace tillside {

// The boxes that are sold, and that can wait in the store unopened.
inline constexpr std::array StoreBoxTypes{GameParamType::Box1, GameParamType::Box2, GameParamType::Box3};

constexpr bool IsStoreBox(GameParamType type) {
    return type >= GameParamType::Box1 && type <= GameParamType::Box3;
}

constexpr bool IsBox(GameParamType type) {
    return IsStoreBox(type) || type == GameParamType::TaskBox;
}

// A card of some quality that is yet to be rolled.
constexpr bool IsRandomCard(GameParamType type) {
    return type >= GameParamType::CommonCards && type <= GameParamType::LegendaryCards;
}

// The weight of a card's or a piece of equipment's row in a box; 0 in any but the store's three.
template <class Row>
constexpr int BoxWeightOf(const Row& row, GameParamType boxType) {
    switch (boxType) {
    case GameParamType::Box1: return row.Box1Weight;
    case GameParamType::Box2: return row.Box2Weight;
    case GameParamType::Box3: return row.Box3Weight;
    default: return 0;
    }
}

} // namespace tillside
