/*
 * Keeps the flags in two lists, one per scope, and reports changes through two events. A flag
 * counts as set if either list holds it, and Set checks this first, so it adds no duplicates. Only
 * the level list goes through Load and GetData.
 */
#include "core/state/game_flags.h"

#include "core/lifecycle/saves.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr std::string_view SaveKey = "FLAGS";

struct GameFlagsSaveData {
    std::vector<GameFlag> Items;

    RECORD(Items)
};

} // namespace

bool GameFlags::Has(GameFlag flag) const {
    return std::ranges::count(_globalFlags, flag) > 0 || std::ranges::count(_levelFlags, flag) > 0;
}

void GameFlags::Set(GameFlag flag, FlagScope scope, bool updateFlags) {
    if (Has(flag))
        return;
    FlagsOf(scope).push_back(flag);
    if (updateFlags)
        OnFlagSet(flag);
}

void GameFlags::Remove(GameFlag flag, FlagScope scope) {
    std::erase(FlagsOf(scope), flag);
    OnFlagRemove(flag);
}

bool GameFlags::Load(bool clearData) {
    const auto saved = Saves::Read<GameFlagsSaveData>(SaveKey);
    if (!saved || clearData)
        return true;
    // Set puts these in the level list and tells the listeners. One that is already set globally
    // is skipped.
    for (const GameFlag flag : saved->Items) {
        // A tutorial that was interrupted is not running any more.
        if (flag != GameFlag::TutorialRunning)
            Set(flag);
    }
    return true;
}

SaveData GameFlags::GetData() {
    return Saves::Write(SaveKey, GameFlagsSaveData{_levelFlags});
}

void GameFlags::ResetGameLogic() {
    OnFlagSet.Clear();
    OnFlagRemove.Clear();
    // No OnFlagRemove is raised for these.
    _levelFlags.clear();
}

} // namespace tillside
