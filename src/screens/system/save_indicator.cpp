/*
 * Shows a notice at a cloud save and hides it _hideTime seconds later. ResetGameLogic
 * unsubscribes, so InitSceneObjects must run again before further saves are shown.
 */
#include "screens/system/save_indicator.h"

#include "core/state/invoke_system.h"
#include "online/saves/save_system.h"

namespace tillside {

REGISTER_COMPONENT(SaveIndicator);

SaveIndicator::SaveIndicator() = default;

void SaveIndicator::InitSceneObjects() {
    Hide();
    _saveSystem->OnSaveToCloud.Add(this, &SaveIndicator::Show);
}

void SaveIndicator::ResetGameLogic() {
    _saveSystem->OnSaveToCloud.Remove(this, &SaveIndicator::Show);
}

void SaveIndicator::Show() {
    SetActive(true);
    InvokeSystem::StartInvoke({this, &SaveIndicator::Hide}, Seconds(_hideTime));
}

} // namespace tillside
