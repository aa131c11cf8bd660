/*
 * Gives a level's scope a piggy bank that never reports being full and does nothing when it is
 * filled.
 */
#include "app/absent/absent_systems.h"

#include "engine/container/container.h"
#include "screens/ports/piggy_bank.h"

namespace tillside {

namespace {

class AbsentPiggyBank final : public IPiggyBank {
public:
    bool BankIsFull() const override { return false; }
    void FillIn() override {}
};

} // namespace

void BindAbsentLevelSystems(Container& scope) {
    scope.Bind<AbsentPiggyBank>();
}

} // namespace tillside
