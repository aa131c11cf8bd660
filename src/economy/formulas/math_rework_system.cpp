#include "economy/formulas/math_rework_system.h"

#include "core/lifecycle/saves.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "economy/formulas/math.h"

namespace tillside {

namespace {

constexpr std::string_view SaveKey = "MATH_REWORK_SYSTEM";

struct MathReworkSaveData {
    bool IsReworkCompleted = false;

    RECORD(IsReworkCompleted)
};

} // namespace

MathReworkSystem::MathReworkSystem() = default;

bool MathReworkSystem::Load(bool /*clearData*/) {
    if (const auto saved = Saves::Read<MathReworkSaveData>(SaveKey))
        _isReworkCompleted = saved->IsReworkCompleted;
    return true;
}

SaveData MathReworkSystem::GetData() {
    return Saves::Write(SaveKey, MathReworkSaveData{_isReworkCompleted});
}

void MathReworkSystem::InitSceneObjects() {
    const bool isFreshGame = !_flags->Has(GameFlag::TutorialFinished) && _levels->GetLevelId() <= 1;
    if (isFreshGame)
        _isReworkCompleted = true;
    _math->SetMathLogic(_isReworkCompleted);
}

} // namespace tillside
