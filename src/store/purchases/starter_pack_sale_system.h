#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/state/double_progress_data.h"
#include "core/vocabulary/game_flag.h"
#include "economy/ports/starter_pack_sale.h"
#include "engine/base/date_time.h"
#include "engine/container/inject.h"

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class IClock;
class IInAppSystem;
class WindowsSystem;
struct SaveKeys;

inline constexpr int SaleStarterId = 20;
inline constexpr int DefaultStarterId = 21;
// The pack that a live event sells once its introduction is over.
inline constexpr int EventStarterId = 25;

// What a level's starter sale sells, and what begins it. The defaults are the main game's.
struct StarterSaleRules {
    int SaleId = SaleStarterId;
    // The pack at its full price, whose purchase ends the offer too; none where it is only sold cheaper.
    std::optional<int> DefaultId = DefaultStarterId;
    // Already set as the scene is set up, this flag starts the sale at once. Otherwise the sale waits for the trigger
    // and then runs from that moment.
    GameFlag StartsAtSetUp = GameFlag::StarterOfferEnabled;
    GameFlag Trigger = GameFlag::StarterOfferEnabled;
    // The sale's own pack window opens as the sale is set up.
    bool OpensWindow = false;
};

// Sells the starter pack cheaper for a while, once in a save. Buying it at either price ends the offer for good.
class StarterPackSaleSystem final : public IStarterPackSaleSystem,
                                    public IInitGameLogic,
                                    public IInitSceneObjects,
                                    public ITickableSystem,
                                    public ILoadSystem {
public:
    explicit StarterPackSaleSystem(StarterSaleRules rules = {});

    bool IsSaleActive() const;
    // The in-app under which the pack is sold at present.
    int GetStarterPackId() const { return IsSaleActive() ? _rules.SaleId : _rules.DefaultId.value_or(_rules.SaleId); }
    // Null unless the sale has run in this level.
    DoubleProgressData* GetSaleTimer() { return _saleTimer ? &*_saleTimer : nullptr; }
    void RecalculateTimer() override;

    void InitGameLogic() override { SetTime(); }
    void InitSceneObjects() override;
    void Tick(float deltaTime) override;
    bool Load(bool clearData) override;
    SaveData GetData() override;

private:
    // Lets the sale run from now.
    void SetTime();
    void OnFlagSet(GameFlag flag);
    void InitOffer();
    void StartSale();
    void StartCountdown();
    void OpenWindow();
    void EndSale();
    void OnPurchased(int id, bool success);

    Inject<IInAppSystem> _inApps{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameFlags> _flags{this};
    Inject<SaveKeys> _keys{this};
    Inject<IClock> _deviceClock{this};
    Inject<WindowsSystem> _windows{this};

    StarterSaleRules _rules;
    DateTime _start;
    DateTime _end;
    std::optional<DoubleProgressData> _saleTimer;
};

} // namespace tillside
