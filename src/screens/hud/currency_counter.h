#pragma once

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class GameParam;

// Shows a balance in its text "Amount". A gain is counted up, in `incomeColor` if it has one; a loss shows at once.
class CurrencyCounter final : public BaseUIView {
public:
    // Null stops following. What is shown stays, so that a gain made meanwhile is counted up later.
    void Follow(GameParam* currency);

    FIELDS(BaseUIView, _format, _incomeColor)

private:
    void OnCreated() override { _restColor = _text->GetColor(); }
    void OnBalanceChanged();
    void CountUpTo(double balance);
    void Show(double value);

    Ref<Text> _text{this, "Amount"};
    std::string _format = "0.##";
    std::optional<Color> _incomeColor;
    Color _restColor;

    GameParam* _currency = nullptr;
    double _shown = 0;
    Tween _countUp;
};

} // namespace tillside
