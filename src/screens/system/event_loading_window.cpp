/*
 * Puts an event's own picture on the usual loading view. The event's balance names the sprite, and
 * the picture is hidden when there is no balance or no such sprite.
 */
#include "screens/system/event_loading_window.h"

#include "core/balance/event_balance.h"
#include "core/balance/game_balance_configs.h"
#include "core/resources/game_resources.h"

namespace tillside {

REGISTER_COMPONENT(EventLoadingWindow);

EventLoadingWindow::EventLoadingWindow() = default;

void EventLoadingWindow::InitializeLoader(LoadingWindow& window, const EventLoadingParams* params) {
    GameLoadingWindow::InitializeLoader(window, params);
    const GameEventBalanceBase* balance = FindBalance(params);
    const Sprite picture = balance ? _resources->GetSprite(balance->LoaderWindowSpriteName) : Sprite();
    _loaderImage->SetSprite(picture);
    _loaderImage->SetActive(static_cast<bool>(picture));
}

const GameEventBalanceBase* EventLoadingWindow::FindBalance(const EventLoadingParams* params) const {
    constexpr int SecondEventId = 2;
    // Id 2 gives Event2Balance; 1, another id or null params fall through to Event1Balance.
    if (params && params->EventId == SecondEventId)
        return _balanceConfigs->Get<Event2Balance>();
    return _balanceConfigs->Get<Event1Balance>();
}

} // namespace tillside
