/*
 * Keeps an in-app's purchase count and countdown, and raises the events that tell of the
 * countdown.
 */
#include "store/purchases/in_app.h"

#include "core/tools/find.h"

namespace tillside {

void InApp::Change() {
    if (--_count <= 0 && _config.Update)
        _time = _config.Timer;
}

void InApp::Play() {
    if (_time == 0)
        _time = _config.Timer;
    PlayEvent();
}

void InApp::Tick(float deltaTime) {
    if (!IsRunning())
        return;
    _time -= deltaTime;
    UpdateEvent();
    if (!IsRunning()) {
        // Put back to exactly 0, since Play sets the time only from 0 and an overshoot such as
        // -0.01 would block it.
        _time = 0;
        ResetEvent();
    }
}

void InApp::Restore(int count, float time) {
    _count = count;
    _time = time;
}

void InApp::Clear() {
    UpdateEvent.Clear();
    ResetEvent.Clear();
    PlayEvent.Clear();
}

bool IsCharacterOffer(const InAppsConfig& row) {
    return row.Type == GameParamType::InAppOffer && FindBy(row.Rewards, &Reward::Type, GameParamType::CharacterCards);
}

} // namespace tillside
