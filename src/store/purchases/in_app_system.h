#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/ports/offer_timers.h"
#include "economy/ports/in_app_timers.h"
#include "engine/container/inject.h"
#include "store/purchases/in_app.h"

#include <deque>

namespace tillside {

class GameBalanceConfigs;
class IInAppRewardSystem;
class IPaymentSystem;
class ISaveSystem;
class ITemporaryOffersSystem;
class LevelSystem;
class TextMessageFactory;
class WindowsSystem;
struct ProjectSettings;
struct SaveKeys;

// Where a purchase starts.
enum class InAppPlacement {
    Shop = 0,
    MainWindow = 1,
    StarterPack = 2,
    GrowthFund = 3,
    PiggyBank = 4,
    BattlePass = 5,
    PetsOffer = 6,
    OfferInWindow = 7,
    ChainOffersWindow = 8
};

// A seller that wants to hear when payments become possible.
class IInAppAvailableListener : public virtual Object {
public:
    virtual void OnInAppAvailable() = 0;
};

// All that the level sells, and the one way to sell it for money.
class IInAppSystem : public virtual Object {
public:
    // The id of a purchase whose goods have been granted, and true: a failure raises nothing. This is for redrawing
    // and for taking note. Never grant from it, as several views may show one offer.
    Event<int, bool> OnPurchased;

    // The catalogue, in table order: all records, and those whose countdown is ticked.
    virtual const std::vector<InApp*>& GetInApps() const = 0;
    virtual const std::vector<InApp*>& GetUpdateInApps() const = 0;
    // Null for a row that the level doesn't offer.
    virtual InApp* GetInAppById(int id) const = 0;

    // Takes a payment, unless one is under way. Once it is paid, the goods of the row's kind are granted (see
    // InAppRewardSystem), then `grant` is called with the record that was bought, whether or not its seller is still
    // shown, then OnPurchased is raised, and then the game is saved and uploaded.
    virtual void Purchase(InApp& inApp, InAppPlacement placement, Callback<InApp&> grant = {}) = 0;
    virtual bool IsPurchasingNow() const = 0;
    // Grants the row's reward list, with its boxes stored, and counts one purchase.
    virtual void ClaimRewardNonConsumable(InApp& inApp) = 0;

    // The portal needs no setting up, so payments are always possible and no listener is ever called.
    virtual bool IsAvailable() const { return true; }
    virtual void RegisterAvailableListener(IInAppAvailableListener& /*listener*/) {}
};

// Keeps the level's in-app records, and runs one purchase at a time behind the waiting window.
class InAppSystem final : public IInAppSystem,
                          public IInAppTimers,
                          public IOfferTimers,
                          public IInitGameLogic,
                          public ITickableSystem,
                          public ILoadSystem,
                          public IResetGameLogic {
public:
    InAppSystem();

    const std::vector<InApp*>& GetInApps() const override { return _inApps; }
    const std::vector<InApp*>& GetUpdateInApps() const override { return _updateInApps; }
    InApp* GetInAppById(int id) const override;

    void Purchase(InApp& inApp, InAppPlacement placement, Callback<InApp&> grant = {}) override;
    bool IsPurchasingNow() const override { return _purchase.has_value(); }
    void ClaimRewardNonConsumable(InApp& inApp) override;

    void AdvanceTimers(float seconds) override;
    float GetOfferTime(int offerId) const override;

    void InitGameLogic() override;
    void Tick(float deltaTime) override { AdvanceTimers(deltaTime); }
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void ResetGameLogic() override;

private:
    struct PendingPurchase {
        InApp* Bought;
        Callback<InApp&> Grant;
    };

    void OnPaymentResult(bool success);
    void Deliver(const PendingPurchase& purchase);

    Inject<GameBalanceConfigs> _balance{this};
    Inject<SaveKeys> _keys{this};
    Inject<LevelSystem> _levels{this};
    Inject<WindowsSystem> _windows{this};
    Inject<IPaymentSystem> _payments{this};
    Inject<ISaveSystem> _saves{this};
    Inject<IInAppRewardSystem> _inAppRewards{this};
    Inject<ITemporaryOffersSystem> _temporaryOffers{this};
    Inject<ProjectSettings> _settings{this};
    Inject<TextMessageFactory> _messages{this};

    std::deque<InApp> _records;
    std::vector<InApp*> _inApps;
    std::vector<InApp*> _updateInApps;
    std::optional<PendingPurchase> _purchase;
};

} // namespace tillside
