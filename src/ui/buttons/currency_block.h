#pragma once

#include "core/vocabulary/game_param_type.h"
#include "ui/buttons/base_button.h"

namespace tillside {

// One currency of a currency bar, with the button that leads to its group in the store.
class CurrencyBlock final : public BaseUIView {
public:
    GameParamType GetStoreGroup() const { return _storeGroup; }
    GameParamType GetCurrencyType() const { return _currencyType; }
    BaseButton* GetButton() const { return _button; }

    FIELDS(BaseUIView, _storeGroup, _currencyType, _button)

private:
    GameParamType _storeGroup = GameParamType::None;
    GameParamType _currencyType = GameParamType::None;
    Handle<BaseButton> _button;
};

} // namespace tillside
