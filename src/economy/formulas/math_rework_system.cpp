/*
 * Keeps one saved flag and hands it to the formulas as a scene starts; a new location changes only
 * the flag, so the switch takes effect in InitSceneObjects.
 */
#include "economy/formulas/math_rework_system.h"

#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "economy/formulas/math.h"

namespace tillside {

namespace {

struct MathReworkSaveData {
    bool IsReworkCompleted = false;

    RECORD(IsReworkCompleted)
};

} // namespace

MathReworkSystem::MathReworkSystem() = default;

bool MathReworkSystem::Load(bool /*clearData*/) {
    // Without a save the flag stays as it was, which at first means the older formulas.
    if (const auto saved = Saves::Read<MathReworkSaveData>(_keys->MathRework))
        _isReworkCompleted = saved->IsReworkCompleted;
    return true;
}

SaveData MathReworkSystem::GetData() {
    return Saves::Write(_keys->MathRework, MathReworkSaveData{_isReworkCompleted});
}

void MathReworkSystem::InitSceneObjects() {
    // Such a game takes the newer formulas at once and need not wait for a next location.
    const bool isFreshGame = !_flags->Has(GameFlag::TutorialFinished) && _levels->GetLevelId() <= 1;
    if (isFreshGame)
        _isReworkCompleted = true;
    _math->SetMathLogic(_isReworkCompleted);
}

} // namespace tillside
