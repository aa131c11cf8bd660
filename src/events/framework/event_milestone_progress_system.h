#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "engine/data/reflect.h"

namespace tillside {

class GameEventSystem;
class GameEventWrapper;
class GameFlags;
class GameParam;
class ICurrencySystem;
class ServerSystem;

struct EventProgressData {
    // Points gathered towards the next milestone.
    double MilestoneProgress = 0;

    RECORD(MilestoneProgress)
};

// In an event's level, every rise of the soft currency is a point: it carries the player along the milestones, and
// goes to the server's leaderboard every few seconds.
class EventMilestoneProgressSystem final : public IInitSceneObjects,
                                           public ILoadSystem,
                                           public ITickableSystem,
                                           public IResetGameLogic {
public:
    static constexpr float REQUEST_INTERVAL = 3;
    static constexpr const char* KEY = "GAME_EVENT_PROGRESS";

    EventMilestoneProgressSystem();

    Event<> OnChangedMilestoneProgress;
    // The target of the milestone under way is known.
    Event<> OnEventProgressSystemLoading;

    double MilestoneProgress() const { return _record.MilestoneProgress; }
    // 0 until the event is known.
    double MilestoneTargetValue() const { return _target; }
    // Points earned and not yet sent.
    double PendingPoints() const { return _pendingPoints; }

    void OnInjected() override;
    void InitSceneObjects() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void Tick(float deltaTime) override;
    // What is still to send goes now, unless the event is over.
    void ResetGameLogic() override;

private:
    void Initialize();
    void OnSoftChanged();
    void TryChangeMileStoneProgress(double delta);
    double TargetAt(int milestoneId) const;
    Task<> SendPoints();

    Inject<GameEventSystem> _events{this};
    Inject<ICurrencySystem> _currency{this};
    Inject<ServerSystem> _server{this};
    Inject<GameFlags> _flags{this};

    EventProgressData _record;
    GameParam* _soft = nullptr;
    double _lastSoft = 0;
    double _target = 0;
    double _pendingPoints = 0;
    // Rises that came before the event was known.
    double _heldPoints = 0;
    float _requestTimer = REQUEST_INTERVAL;
    GameEventWrapper* _event = nullptr;
};

} // namespace tillside
