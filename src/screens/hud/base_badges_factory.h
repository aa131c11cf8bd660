#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"
#include "ui/ports/badge_factory.h"

#include <vector>

namespace tillside {

class BadgeNotification;
class LevelUI;

// Redraws the badges of a level's interface. What they count, and when, is left to the level's own class.
class BaseBadgesFactory : public IBadgeFactory, public IInitSceneObjects {
public:
    // Both do nothing until the scene is set up. Badges that are made after that are not known.
    void UpdateBadges(BadgeNotificationType type) final;
    void UpdateBadges(BadgeNotificationType type, int count) final;

    void InitSceneObjects() final;

protected:
    BaseBadgesFactory();

    virtual int GetCount(BadgeNotificationType type) const = 0;
    virtual void Subscribe() = 0;

    template <class... Args>
    void RecountOn(Event<Args...>& event, std::vector<BadgeNotificationType> types) {
        event.Add({this, [this, types = std::move(types)](Args...) {
                       for (const BadgeNotificationType type : types)
                           UpdateBadges(type);
                   }});
    }

private:
    Inject<LevelUI> _levelUI{this};

    std::vector<Handle<BadgeNotification>> _badges;
};

} // namespace tillside
