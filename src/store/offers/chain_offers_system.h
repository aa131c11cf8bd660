#pragma once

#include "core/balance/rows/store_rows.h"
#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/state/double_progress_data.h"
#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "engine/data/reflect.h"

#include <optional>
#include <vector>

namespace tillside {

class ChainOfferMainButton;
class GameBalanceConfigs;
class GameFlags;
class IInAppSystem;
class IRewardSystem;
class ISaveSystem;
class InApp;
class ServerSystem;
class WindowsSystem;
struct ProjectSettings;

// One step of the running chain offer.
struct ChainOfferData {
    const ChainOfferRewardsConfig* Config = nullptr;
    bool IsBought = false;
    // A free step's own, or those of the pack that a paid step sells.
    std::vector<Reward> Rewards;

    void ChangeBoughtStatus(bool bought) { IsBought = bought; }
};

// What the save keeps of the chain offer. The count is the server's; `PaidStep` is a step that was paid for and that
// the server has not counted yet, so that the next press counts it without a second payment.
struct ChainOfferSaveData {
    int ID = 0;
    int BoughtOffers = 0;
    std::string StartDate;
    std::string EndDate;
    int PaidStep = 0;

    RECORD(ID, BoughtOffers, StartDate, EndDate, PaidStep)
};

// The dated chain offer of the moment, whose steps are taken one after the other.
class IChainOffersSystem : public virtual Object {
public:
    // A step has been taken and counted, and its goods are the player's.
    Event<const ChainOfferData&> OnStepTaken;
    // The count of taken steps has changed, or a step press has ended.
    Event<> OnStepsChanged;

    // Null when none runs.
    virtual const ChainOfferConfig* CurrentOffer() const = 0;
    // A step opens once every step before it is taken.
    virtual bool IsOfferLocked(const ChainOfferRewardsConfig& step) const = 0;
    virtual bool IsOfferBought(const ChainOfferRewardsConfig& step) const = 0;
    virtual const std::vector<ChainOfferData>& GetOffersData() const = 0;
    // The time to the offer's end; null when none runs.
    virtual DoubleProgressData* GetOfferProgress() = 0;
    // The pack that a paid step sells in this level; null when it has none, and then it can't be bought.
    virtual InApp* GetStepInApp(const ChainOfferRewardsConfig& step) const = 0;
    // Whether a step press is under way, which any other press waits for.
    virtual bool IsStepInProgress() const = 0;

    virtual Task<> ChangeBoughtOffersValue(int changeValue) = 0;
    virtual Task<> UpdateBoughtOffersCount() = 0;

    // Takes the open step of this number: a free one once the server has counted it, a paid one through a payment.
    // A step that was paid for and not counted is only counted.
    virtual void TakeStep(int offerId) = 0;
};

// Chooses the chain offer that runs at the level's start, keeps the count of its taken steps with the server, which
// holds it for the player, and counts down to its end. Without the server no chain offer runs.
class ChainOffersSystem final : public IChainOffersSystem,
                                public IInitGameLogic,
                                public ILoadSystem,
                                public IInitSceneObjects,
                                public ITickableSystem,
                                public IResetGameLogic {
public:
    ChainOffersSystem();

    const ChainOfferConfig* CurrentOffer() const override { return _currentOffer; }
    bool IsOfferLocked(const ChainOfferRewardsConfig& step) const override;
    bool IsOfferBought(const ChainOfferRewardsConfig& step) const override;
    const std::vector<ChainOfferData>& GetOffersData() const override { return _data; }
    DoubleProgressData* GetOfferProgress() override { return _isOfferActive ? &_offerProgress : nullptr; }
    InApp* GetStepInApp(const ChainOfferRewardsConfig& step) const override;
    bool IsStepInProgress() const override { return _stepInProgress; }

    Task<> ChangeBoughtOffersValue(int changeValue) override;
    Task<> UpdateBoughtOffersCount() override;
    void TakeStep(int offerId) override;

    // Whether a step is left to take.
    bool HasStepLeft() const;
    // The countdown runs on frame time, which stands still while the game is away: set it again from the end date and
    // the clock, so that a chain never outlives its end.
    void RecalculateProgressTime();

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override;
    void Tick(float deltaTime) override;
    void ResetGameLogic() override;

private:
    const ChainOfferData* FindStep(int offerId) const;
    void SetCount(int count);
    void CheckAllBought();
    Task<> ResetCount();
    Task<> StartSceneObjects();

    Task<> TakeFreeStep(const ChainOfferData& step);
    void BuyStep(const ChainOfferData& step);
    void OnStepPaid(InApp& bought);
    Task<> CountPaidStep(int offerId);
    void EndStep();

    Inject<ServerSystem> _serverSystem{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<WindowsSystem> _windowsSystem{this};
    Inject<GameFlags> _flags{this};
    Inject<ProjectSettings> _settings{this};
    Inject<IInAppSystem> _inApps{this};
    Inject<IRewardSystem> _rewards{this};
    Inject<ISaveSystem> _saves{this};

    const ChainOfferConfig* _currentOffer = nullptr;
    std::vector<ChainOfferData> _data;
    int _boughtOffers = 0;
    ChainOfferMainButton* _offerMainButton = nullptr;
    DoubleProgressData _offerProgress;
    bool _isOfferActive = false;

    // What the save held while a reset of the count has not gone through, which is written back until it has.
    std::optional<ChainOfferSaveData> _unresetRecord;
    int _paidStep = 0;
    bool _stepInProgress = false;
    // The step whose payment is under way.
    int _payingStep = 0;
};

} // namespace tillside
