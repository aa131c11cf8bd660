#pragma once

#include "core/lifecycle/lifecycle.h"

#include <memory>
#include <vector>

namespace tillside {

// Something that happens once, when enough seconds have passed.
struct BaseTimelineEvent {
    float Time = 0;
    // Whether only the seconds of play count.
    bool IsPlaytimeOnly = false;

    virtual ~BaseTimelineEvent() = default;

    void SetConfig(float time) { Time = time; }
    virtual void Invoke() {}
};

// Counts the seconds of this run, and fires events as their times come.
class TimelineSystem final : public ITickableProjectSystem {
public:
    void Add(std::unique_ptr<BaseTimelineEvent> event) { _events.push_back(std::move(event)); }

    double PlayTime() const { return _playTime; }
    double AllTime() const { return _allTime; }

    void Tick(float deltaTime) override;

private:
    std::vector<std::unique_ptr<BaseTimelineEvent>> _events;
    double _playTime = 0;
    double _allTime = 0;
};

} // namespace tillside
