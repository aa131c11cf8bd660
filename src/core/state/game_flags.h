#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/vocabulary/game_flag.h"
#include "engine/base/event.h"

namespace tillside {

// A level's flags are dropped when it is left; global ones stay.
enum class FlagScope { Level, Global };

// The yes-or-no facts of the player's progress. Leaving a level drops the listeners of both events.
class GameFlags final : public ILoadSystem, public IResetGameLogic {
public:
    Event<GameFlag> OnFlagSet;
    Event<GameFlag> OnFlagRemove;

    bool Has(GameFlag flag) const;
    // Does nothing for a flag that is set, in either scope. `updateFlags` raises the event.
    void Set(GameFlag flag, FlagScope scope = FlagScope::Level, bool updateFlags = true);
    // Only from that scope. The event is raised whether or not the flag was there.
    void Remove(GameFlag flag, FlagScope scope = FlagScope::Level);

    // These travel in the save's snapshot.
    const std::vector<GameFlag>& GetGlobalFlags() const { return _globalFlags; }

    bool Load(bool clearData) override;
    SaveData GetData() override;
    void ResetGameLogic() override;

private:
    std::vector<GameFlag>& FlagsOf(FlagScope scope) { return scope == FlagScope::Global ? _globalFlags : _levelFlags; }

    std::vector<GameFlag> _globalFlags;
    std::vector<GameFlag> _levelFlags;
};

} // namespace tillside
