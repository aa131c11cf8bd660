#include "app/absent/absent_systems.h"

#include "economy/ports/actions_response_system.h"
#include "economy/ports/cash_tips_system.h"
#include "economy/ports/character_slots.h"
#include "economy/ports/collections_system.h"
#include "economy/ports/equipment_views.h"
#include "economy/ports/gallery_system.h"
#include "economy/ports/in_app_timers.h"
#include "economy/ports/items_card_system.h"
#include "economy/ports/items_factory.h"
#include "economy/ports/orders_counter_upgrade.h"
#include "economy/ports/resource_bubbles.h"
#include "economy/ports/spawn_character_system.h"
#include "economy/ports/starter_pack_sale_system.h"
#include "economy/ports/tutorial.h"
#include "engine/container/container.h"
#include "screens/ports/battle_pass.h"
#include "screens/ports/chat_system.h"
#include "screens/ports/mailbox.h"
#include "screens/ports/piggy_bank.h"
#include "screens/ports/task_system.h"
#include "ui/ports/badge_factory.h"

namespace tillside {

namespace {

class AbsentRooms final : public IItemsFactory,
                          public IItemsCardSystem,
                          public IOrdersCounterUpgrade,
                          public ICashTipsSystem,
                          public IResourceBubbles {
public:
    const std::vector<ItemData*>& GetItemsData() const override { return _items; }
    ItemData* GetItemData(int) const override { return nullptr; }
    ItemData* GetOrCreateItemData(int) override { return nullptr; }
    int GetItemsLevelSum() const override { return 0; }
    const ItemConfig* GetItemConfig(int) const override { return nullptr; }
    const std::vector<const ItemConfig*>& GetItemConfigs() const override { return _configs; }
    std::vector<const ItemStarsConfig*> GetItemStarsConfigs(int) const override { return {}; }
    const std::vector<ItemView*>& GetItemViews() const override { return _views; }
    ItemView* GetItemView(int) const override { return nullptr; }
    void Upgrade(ItemData&) override {}
    void AddItemCards(int, int) override {}
    int GetMaxOrdersCount() const override { return 1; }
    int GetOrdersCountLevel() const override { return 0; }
    void UpgradeOrdersCounterLevel() override {}
    double GetChance() const override { return 0; }
    int GetLevel() const override { return 0; }
    void Upgrade() override {}
    double GetDefaultValue() const override { return 0; }
    int GetValueLevel() const override { return 0; }
    void UpgradeValue() override {}
    void SpawnResourceBubble(GameParamType, double, const ResourceFlight&) override {}

private:
    std::vector<ItemData*> _items;
    std::vector<const ItemConfig*> _configs;
    std::vector<ItemView*> _views;
};

class AbsentCharacters final : public ISpawnCharacterSystem, public IWorkerSlotsSystem, public IEquipmentViews {
public:
    void PlayCustomersSpawn() override {}
    void CheckCustomerSpawn() override {}
    CharacterView* SpawnCharacter(CharacterSkin, CharacterBehaviourType, PointView*) override { return nullptr; }
    CharacterView* SpawnCitizen(const std::vector<PointView*>&) override { return nullptr; }
    void DeSpawnCharacter(CharacterView&) override {}
    void UnblockSlot() override {}
    std::vector<const CharacterSlotData*> GetAllSlotsData() const override { return {}; }
    const CharacterSlotData* GetSlotDataById(int) const override { return nullptr; }
    bool TrySetWorker(CharacterCard&, int) override { return false; }
    bool IsWorkerInAnySlot(int) const override { return false; }
    IEquipmentView* FindEquipmentView(CharacterSkin) const override { return nullptr; }
};

class AbsentBadges final : public IBadgeFactory {
public:
    void UpdateBadges(BadgeNotificationType) override {}
    void UpdateBadges(BadgeNotificationType, int) override {}
};

class AbsentInAppTimers final : public IInAppTimers {
public:
    void AdvanceTimers(float) override {}
};

class AbsentStarterPackSale final : public IStarterPackSaleSystem {
public:
    void RecalculateTimer() override {}
};

class AbsentTutorial final : public ITutorial {
public:
    void StartTutorial(int, int) override {}
    void AddInQueue(int, int) override {}
};

class AbsentActions final : public IActionsResponseSystem {
public:
    void DoAction(TaskAction, const std::vector<std::string>&) override {}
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

class AbsentMailbox final : public IMailbox {
public:
    int GetUnreadCount() const override { return 0; }
};

class AbsentTasks final : public ITaskSystem {
public:
    void CompleteCurrentTask() override {}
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
    scope.Bind<AbsentRooms>();
    scope.Bind<AbsentCharacters>();
    scope.Bind<AbsentBadges>();
    scope.Bind<AbsentInAppTimers>();
    scope.Bind<AbsentStarterPackSale>();
    scope.Bind<AbsentTutorial>();
    scope.Bind<AbsentActions>();
    scope.Bind<AbsentGallery>();
    scope.Bind<AbsentCollections>();
    scope.Bind<AbsentChats>();
    scope.Bind<AbsentMailbox>();
    scope.Bind<AbsentTasks>();
    scope.Bind<AbsentBattlePass>();
    scope.Bind<AbsentPiggyBank>();
}

} // namespace tillside
