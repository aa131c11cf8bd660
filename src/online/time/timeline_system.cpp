#include "online/time/timeline_system.h"

namespace tillside {

void TimelineSystem::Tick(float deltaTime) {
    _playTime += deltaTime;
    _allTime += deltaTime;

    // Taken out first, since an event may add others.
    std::vector<std::unique_ptr<BaseTimelineEvent>> due;
    for (std::unique_ptr<BaseTimelineEvent>& event : _events) {
        if ((event->IsPlaytimeOnly ? _playTime : _allTime) >= event->Time)
            due.push_back(std::move(event));
    }
    std::erase(_events, nullptr);

    for (const std::unique_ptr<BaseTimelineEvent>& event : due)
        event->Invoke();
}

} // namespace tillside
