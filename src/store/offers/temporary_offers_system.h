#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/state/double_progress_data.h"
#include "core/vocabulary/game_flag.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "engine/data/reflect.h"
#include "store/ports/temporary_offers_system.h"

#include <deque>
#include <vector>

namespace tillside {

class GameFlags;
class ServerApi;
class TemporaryOfferButtonUiView;
class WindowsSystem;

// One offer of the server's list. Dates are "yyyy-MM-ddTHH:mm:ssZ"; the server never sends `IsBought`.
struct TemporaryOfferData {
    int id = 0;
    std::string name;
    std::string started_at;
    std::string ended_at;
    bool IsBought = false;

    RECORD(id, name, started_at, ended_at, IsBought)
};

// The in-app packs that the server switches on for a while. The list comes once a game start, and each offer that runs
// then counts down for the rest of the run. A bought offer is remembered for exactly the dates that it was bought in,
// so that the server can run it again later.
class TemporaryOffersSystem final : public ITemporaryOffersSystem,
                                    public ITickableProjectSystem,
                                    public IInitSceneObjects,
                                    public IResetGameLogic,
                                    public ILoadSystem {
public:
    // Raised at a level start when no offer runs, so that the level's own offers may show.
    Event<> OnOtherOffersCall;

    // Asks the server for the list. A failed answer keeps the list that there was.
    Task<> Init();

    void RecalculateProgressTime() override;
    DoubleProgressData* GetProgressForOffer(int inAppId) override;
    bool IsOfferActive(int inAppId) const override;
    void OnInAppPurchased(int inAppId, bool success) override;

    void Tick(float deltaTime) override;
    void InitSceneObjects() override;
    void ResetGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;

private:
    struct Countdown {
        Countdown(int id, double seconds) : Id(id), Progress(seconds) {}

        int Id;
        DoubleProgressData Progress;
    };

    bool ReadList(const std::string& answer);
    void InitOffersData();
    const TemporaryOfferData* FindOffer(int inAppId) const;
    const Countdown* FindCountdown(int inAppId) const;

    // The level's part: the offer window at its start, or once the tutorial is over.
    bool MayShowOffers() const;
    void OnFlagRemove(GameFlag flag);
    void ShowOffers();
    void ShowOfferButtons();
    void OpenActiveOffersWindow();

    Inject<ServerApi> _server{this};
    Inject<GameFlags> _flags{this};
    Inject<WindowsSystem> _windows{this};

    std::vector<TemporaryOfferData> _offers;
    // At stable addresses, since the level's views listen to them.
    std::deque<Countdown> _countdowns;
    // Until a list has come, the saved purchases are written back as they were, so that none is forgotten.
    bool _listCame = false;
    std::vector<TemporaryOfferData> _savedBought;
    bool _waitingForTutorial = false;
    // The HUD's buttons for offers, found at each level start.
    std::vector<Handle<TemporaryOfferButtonUiView>> _buttons;
};

} // namespace tillside
