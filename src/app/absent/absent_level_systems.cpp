#include "app/absent/absent_systems.h"

#include "economy/ports/collections_system.h"
#include "economy/ports/gallery_system.h"
#include "engine/container/container.h"
#include "screens/ports/battle_pass.h"
#include "screens/ports/chat_system.h"
#include "screens/ports/piggy_bank.h"
#include "store/ports/temporary_offers_system.h"

namespace tillside {

namespace {

class AbsentOffers final : public ITemporaryOffersSystem {
public:
    void OnInAppPurchased(int, bool) override {}
};

class AbsentGallery final : public IGallerySystem {
public:
    void UnlockGalleryItem(int) override {}
};

class AbsentCollections final : public ICollectionsSystem {
public:
    int GetNotSeenItemsCount(int) const override { return 0; }
    void FinishCollectionByInApp(int) override {}
};

class AbsentChats final : public IChatSystem {
public:
    bool IsEnoughCharacterLevel(int) const override { return false; }
    bool IsChatsCapReached(int) const override { return false; }
};

class AbsentBattlePass final : public IBattlePass {
public:
    int RewardsIsAvailable() const override { return 0; }
    void ResetBattlePass() override {}
    void AddPoints() override {}
};

class AbsentPiggyBank final : public IPiggyBank {
public:
    bool BankIsFull() const override { return false; }
    void FillIn() override {}
};

} // namespace

void BindAbsentLevelSystems(Container& scope) {
    scope.Bind<AbsentOffers>();
    scope.Bind<AbsentGallery>();
    scope.Bind<AbsentCollections>();
    scope.Bind<AbsentChats>();
    scope.Bind<AbsentBattlePass>();
    scope.Bind<AbsentPiggyBank>();
}

} // namespace tillside
