#pragma once

#include "core/balance/rows/task_rows.h"
#include "core/vocabulary/reward.h"
#include "engine/base/object.h"
#include "ui/windows/window_params.h"

#include <vector>

// The windows that present what the economy grants. They stand above this folder.
namespace tillside {

class BoxCharacterPresentWindow;
class BoxOpeningWindow;
class CharacterCard;
class NewRankWindow;

// Rewards that are already granted, shown coming out of a box of the given kind.
struct BoxOpeningParams {
    std::vector<Reward> Rewards;
    GameParamType Box = GameParamType::Box1;
};
WINDOW_PARAMS(BoxOpeningWindow, BoxOpeningParams);

// The rank just reached.
WINDOW_PARAMS(NewRankWindow, RankConfig);

// The character who has just joined.
WINDOW_PARAMS(BoxCharacterPresentWindow, Handle<CharacterCard>);

} // namespace tillside
