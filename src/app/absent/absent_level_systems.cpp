#include "app/absent/absent_systems.h"

#include "engine/container/container.h"
#include "screens/ports/chat_system.h"
#include "screens/ports/piggy_bank.h"

namespace tillside {

namespace {

class AbsentChats final : public IChatSystem {
public:
    bool IsEnoughCharacterLevel(int) const override { return false; }
    bool IsChatsCapReached(int) const override { return false; }
};

class AbsentPiggyBank final : public IPiggyBank {
public:
    bool BankIsFull() const override { return false; }
    void FillIn() override {}
};

} // namespace

void BindAbsentLevelSystems(Container& scope) {
    scope.Bind<AbsentChats>();
    scope.Bind<AbsentPiggyBank>();
}

} // namespace tillside
