/*
 * Holds one stored number and reports writes through its event; Init replaces the whole record
 * silently, since it drops the listeners first.
 */
#include "core/state/game_param.h"

#include "engine/base/numbers.h"

namespace tillside {

int GameParam::GetIntValue() const {
    return ToInt(_data.Value);
}

void GameParam::SetValue(double value, bool updateEvent) {
    _data.Value = value;
    if (updateEvent)
        UpdatedEvent();
}

void GameParam::Init(const GameParamsData& data) {
    UpdatedEvent.Clear();
    _data = data;
}

} // namespace tillside
