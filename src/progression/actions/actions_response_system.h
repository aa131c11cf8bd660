#pragma once

#include "economy/ports/balance_actions.h"
#include "engine/container/inject.h"

#include <string_view>

namespace tillside {

class GameFlags;
class IBadgeFactory;
class IInAppSystem;
class ITutorial;

// Carries out the actions of profit upgrades. They name flags by name, and an offer that they start opens no window.
class ActionsResponseSystem final : public IActionsResponseSystem {
public:
    ActionsResponseSystem();

    // Every action takes one argument; a tutorial may have its step as a second.
    void DoAction(TaskAction actionType, const std::vector<std::string>& args) override;

private:
    void StartTutorial(std::string_view tutorialId, int stepId);
    void SetFlags(std::string_view names);
    void StartOffer(std::string_view offerId);

    Inject<ITutorial> _tutorial{this};
    Inject<GameFlags> _flags{this};
    Inject<IInAppSystem> _inApps{this};
    Inject<IBadgeFactory> _badges{this};
};

} // namespace tillside
