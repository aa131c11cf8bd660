#pragma once

#include "core/vocabulary/game_param_type.h"
#include "core/vocabulary/owners.h"
#include "engine/base/event.h"

namespace tillside {

// A param as it is stored.
struct GameParamsData {
    GameParamOwnerType Owner{};
    GameParamType Type{};
    double Value = 0;

    RECORD(Owner, Type, Value)
};

// One named number of the game's state, which can be watched. GameParamFactory hands them out.
class GameParam {
public:
    Event<> UpdatedEvent;

    GameParamOwnerType GetOwner() const { return _data.Owner; }
    GameParamType GetType() const { return _data.Type; }
    double GetValue() const { return _data.Value; }
    // Cut towards zero.
    int GetIntValue() const;

    // These raise the event even when the value stays the same.
    void Change(double delta) { SetValue(_data.Value + delta); }
    void SetValue(double value, bool updateEvent = true);

private:
    friend class GameParamFactory;

    // Starts over, without listeners.
    void Init(const GameParamsData& data);

    GameParamsData _data;
};

} // namespace tillside
