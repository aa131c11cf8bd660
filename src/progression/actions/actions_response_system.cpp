/*
 * Turns an action and its text arguments into calls on the tutorial, the flags or the store's
 * offers. DoAction picks the handler by the action and the number of arguments, and the handlers
 * parse the text themselves. Input that can't be used falls back to 0 or is dropped, so nothing is
 * reported to the caller.
 */
#include "progression/actions/actions_response_system.h"

#include "core/state/game_flags.h"
#include "economy/ports/tutorial.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "store/purchases/in_app_system.h"
#include "ui/ports/badge_factory.h"

namespace tillside {

namespace {

constexpr int FirstStepId = 1;

// A flag's number will do as well.
GameFlag ReadFlag(std::string_view name) {
    // The name is tried first, then the number; text that is neither gives the flag numbered 0.
    return ParseEnum<GameFlag>(Trim(name)).value_or(GameFlag(ParseNumber<int>(name).value_or(0)));
}

} // namespace

ActionsResponseSystem::ActionsResponseSystem() = default;

void ActionsResponseSystem::DoAction(TaskAction actionType, const std::vector<std::string>& args) {
    // The arguments 120 and 3 start tutorial 120 at step 3, and the size test below then returns.
    // With 120 alone, the switch starts it at FirstStepId.
    if (args.size() == 2 && actionType == TaskAction::StartTutorial)
        StartTutorial(args[0], ParseNumber<int>(args[1]).value_or(0));
    if (args.size() != 1)
        return;

    switch (actionType) {
    case TaskAction::StartTutorial: StartTutorial(args[0], FirstStepId); break;
    case TaskAction::SetFlags: SetFlags(args[0]); break;
    case TaskAction::StartOffer: StartOffer(args[0]); break;
    case TaskAction::None: break;
    }
}

void ActionsResponseSystem::StartTutorial(std::string_view tutorialId, int stepId) {
    _tutorial->StartTutorial(ParseNumber<int>(tutorialId).value_or(0), stepId);
}

void ActionsResponseSystem::SetFlags(std::string_view names) {
    for (const std::string_view name : Split(names, ';'))
        _flags->Set(ReadFlag(name), FlagScope::Global);
}

void ActionsResponseSystem::StartOffer(std::string_view offerId) {
    const std::optional<int> id = ParseNumber<int>(offerId);
    if (!id) {
        LogInfo("Can't parse offer id from [{}] for action ShowOffer", offerId);
        return;
    }
    InApp* offer = _inApps->GetInAppById(*id);
    // An offer with none left is neither played nor counted again on the badges.
    if (!offer || offer->GetCount() <= 0)
        return;
    offer->Play();
    _badges->UpdateBadges(BadgeNotificationType::Store);
    _badges->UpdateBadges(BadgeNotificationType::StoreCharacterOffers);
}

} // namespace tillside
