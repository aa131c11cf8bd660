#pragma once

#include "core/balance/rows/store_rows.h"
#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/state/double_progress_data.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"

#include <deque>
#include <optional>
#include <vector>

namespace tillside {

class GameBalanceConfigs;
class GameProgress;
class GameProgressFactory;
class IRewardSystem;
struct SaveKeys;

// One offer of copies of a character card, and where it stands: between its dates it counts down to its end, and
// once bought it is sold out until its window closes.
class CharacterCardsOfferData {
public:
    explicit CharacterCardsOfferData(const CharacterCardsOfferConfig& config) : _config(config) {}

    Event<CharacterCardsOfferData&> OnStatusChanged;
    Event<> OnTimerUpdate;

    const CharacterCardsOfferConfig& GetConfig() const { return _config; }
    bool IsSoldOut() const { return _soldOut; }
    bool IsStarted() const { return _countdown.has_value(); }
    // Its window is open and its time not yet up.
    bool IsRunning() const { return _countdown && !_countdown->IsProgressCompleted(); }
    // Null until the offer's window has opened.
    const DoubleProgressData* GetCountdown() const { return _countdown ? &*_countdown : nullptr; }

    void SetSoldOutState(bool isSoldOut);

private:
    friend class CharacterCardsOffersSystem;

    // Starts the countdown if the window is open at `now`, unless the offer runs or is sold out.
    void UpdateStartTimeState(DateTime now);
    // Sets the running countdown from the clock again.
    void Recalculate(DateTime now);
    void Tick(float deltaTime);
    void OnCompleted();

    const CharacterCardsOfferConfig& _config;
    bool _soldOut = false;
    std::optional<DoubleProgressData> _countdown;
    DateTime _end;
};

// The offers of character cards that the balance dates, one record per offer. Their windows are looked at again
// every two minutes, and which of them were bought is kept.
class ICharacterCardsOffersSystem : public virtual Object {
public:
    // Those whose window is open, in the balance's order, also the sold-out ones. It looks at the windows first.
    virtual std::vector<CharacterCardsOfferData*> GetAllActiveOffers() = 0;
    virtual CharacterCardsOfferData* GetOffer(int offerId) = 0;
    // For the seller, once the offer is paid for: its copies, and it is sold out until its window closes.
    virtual void GrantPurchase(int offerId) = 0;
};

class CharacterCardsOffersSystem final : public ICharacterCardsOffersSystem,
                                         public IInitGameLogic,
                                         public IInitSceneObjects,
                                         public ITickableSystem,
                                         public ILoadSystem {
public:
    CharacterCardsOffersSystem();

    std::vector<CharacterCardsOfferData*> GetAllActiveOffers() override;
    CharacterCardsOfferData* GetOffer(int offerId) override;
    void GrantPurchase(int offerId) override;
    // The countdowns run by frames, which stand still while the game is away.
    void RecalculateTimers();

    void InitGameLogic() override;
    void InitSceneObjects() override;
    void Tick(float deltaTime) override;
    bool Load(bool clearData) override;
    SaveData GetData() override;

private:
    void UpdateStartTimes();

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<SaveKeys> _keys{this};
    Inject<IRewardSystem> _rewards{this};

    std::deque<CharacterCardsOfferData> _offers;
    GameProgress* _check = nullptr;
};

} // namespace tillside
