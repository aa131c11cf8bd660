#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"
#include "screens/ports/cheats.h"

namespace tillside {

class ICurrencySystem;
class ITaskSystem;
struct ProjectSettings;

// Shortcuts for developers, in one table of keys for every kind of level. A level's cheat system does what it can of
// each key, and a key that its level has no use for does nothing there. They work only with the project setting
// `Cheats`, and not while text is being typed.
class CheatKeys : public ICheats, public ITickableSystem {
public:
    // Every key pressed in this frame acts, in the order of the table.
    void Tick(float deltaTime) final;

    // Every level's. Soft grows sixfold.
    void Pause();
    void AddSoft() final;
    void AddTokens() final;
    void CompleteCurrentTask();

    // The main level's.
    void AddExp() override {}
    void OpenAllCardChars() override {}
    void TestWrongPayment() override {}
    virtual void AddTickets() {}
    virtual void AddMiniGameTickets() {}
    virtual void AddItems() {}
    virtual void AddNewItems() {}
    virtual void ResetBattlePass() {}
    virtual void AddBattlePassPoints() {}
    virtual void AddCustomersAndWorkSlots() {}
    virtual void SaveToCloud() {}

    // A festival's.
    virtual void OpenLeaderboard() {}
    virtual void AddBoxes() {}

protected:
    CheatKeys();

    Inject<ProjectSettings> _settings{this};
    Inject<ICurrencySystem> _currencies{this};

private:
    Inject<ITaskSystem> _tasks{this};
};

} // namespace tillside
