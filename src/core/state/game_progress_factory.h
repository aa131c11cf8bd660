#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/state/game_progress.h"
#include "engine/container/inject.h"

namespace tillside {

template <class T>
class Pool;

struct ProgressOptions {
    int Id = 0;
    bool Looped = false;
    // A timer, which the factory advances.
    bool Updatable = false;
    bool Global = false;
    // For a level's progress; global ones are always saved.
    bool Save = false;
    // A progress that exists already starts over. Its target and its switches stay either way.
    bool ResetIfExist = false;
};

// Keeps every progress, by owner, type and id, and runs the timers while the game plays. A level's progresses are
// released when it is left; global ones lose their listeners then. An address stays valid for the whole run.
class GameProgressFactory final : public ITickableProjectSystem, public ILoadSystem, public IResetGameLogic {
public:
    GameProgressFactory();

    // Returns the one that its list has already, if any.
    GameProgress& CreateProgress(GameProgressOwnerType owner, GameParamType type, double target,
                                 ProgressOptions options = {});
    // A global progress hides the level's. Null when there is neither.
    GameProgress* GetProgress(GameProgressOwnerType owner, GameParamType type, int id = 0) const;
    // Does nothing for null or a released one. The progress's own listeners may call it.
    void RemoveProgress(GameProgress* progress);

    // In the order in which they were made.
    std::vector<GameProgress*> GetGlobalProgresses() const;
    std::vector<GameProgress*> GetLevelProgresses() const;

    // The global progresses travel in the save's snapshot.
    std::vector<GameProgressData> GetGlobalData() const;
    void RestoreGlobalData(const std::vector<GameProgressData>& items) { Restore(items, _global); }

    void Tick(float deltaTime) override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void ResetGameLogic() override;

private:
    // A released progress leaves a null behind until the next tick, so that a walk neither skips nor repeats one.
    using Progresses = std::vector<GameProgress*>;

    GameProgress& Add(Progresses& list, const GameProgressData& data);
    void Restore(const std::vector<GameProgressData>& items, Progresses& whenMissing);

    Inject<Pool<GameProgress>> _pool{this};
    Progresses _global;
    Progresses _level;
};

} // namespace tillside
