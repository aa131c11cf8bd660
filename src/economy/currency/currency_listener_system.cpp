/*
 * Saves to the cloud on a new low of hard currency, taking its first mark only after the refresh,
 * so that the refresh itself is not counted as spending.
 */
#include "economy/currency/currency_listener_system.h"

#include "economy/currency/currency_system.h"
#include "online/saves/save_system.h"

namespace tillside {

CurrencyListenerSystem::CurrencyListenerSystem() = default;

void CurrencyListenerSystem::InitSceneObjects() {
    StartListening();
}

Task<> CurrencyListenerSystem::StartListening() {
    co_await _currencies->UpdateHardValue();
    if (GameParam* hard = _currencies->Hard()) {
        _lowestHard = hard->GetValue();
        hard->UpdatedEvent.Add(this, &CurrencyListenerSystem::OnHardChanged);
    }
}

void CurrencyListenerSystem::OnHardChanged() {
    const double hard = _currencies->GetCurrencyValue(GameParamType::Hard);
    if (hard < _lowestHard) {
        // The mark never rises: from 100, a fall to 80 saves, but a climb to 95 and back to 85
        // does not.
        _lowestHard = hard;
        _saves->SaveToCloud();
    }
}

} // namespace tillside
