/*
 * Keeps a text in step with the balance it follows, through the currency's update event. Each
 * change stops the running count and either starts a new one from the number on screen or writes
 * the balance at once.
 */
#include "screens/hud/currency_counter.h"

#include "core/state/game_param.h"
#include "core/text/pretty_print.h"

#include <cmath>

namespace tillside {

REGISTER_COMPONENT(CurrencyCounter);

namespace {

constexpr float TweenCollectionTime = 1;
constexpr float TintSeconds = TweenCollectionTime / 2;

} // namespace

// A count that is running when null comes in still finishes: it holds its own target and doesn't
// read the currency.
void CurrencyCounter::Follow(GameParam* currency) {
    if (_currency)
        _currency->UpdatedEvent.Remove(this, &CurrencyCounter::OnBalanceChanged);
    _currency = currency;
    if (!_currency)
        return;
    _currency->UpdatedEvent.Add(this, &CurrencyCounter::OnBalanceChanged);
    OnBalanceChanged();
}

void CurrencyCounter::OnBalanceChanged() {
    _countUp.Kill();
    // The stopped tween may have left the text partly tinted.
    _text->SetColor(_restColor);
    const double balance = _currency->GetValue();
    // Zero counts as nothing shown yet: 0 to 150 jumps, 100 to 150 counts up, 150 to 100 jumps.
    if (_shown != 0 && _shown < balance)
        CountUpTo(balance);
    else
        Show(std::floor(balance));
}

void CurrencyCounter::CountUpTo(double balance) {
    // A balance can outgrow a float, so the tween runs over the fraction of the way.
    const auto showAt = [this, from = _shown, balance](float part) { Show(std::lerp(from, balance, double{part})); };
    const Sequence countUp(this);
    countUp.Append(Tweens::Float(this, 0, 1, TweenCollectionTime, showAt).SetEase(Ease::Linear));
    if (_incomeColor)
        countUp.Join(Tweens::Tint(*_text, *_incomeColor, TintSeconds))
            .Append(Tweens::Tint(*_text, _restColor, TintSeconds));
    _countUp = countUp;
}

void CurrencyCounter::Show(double value) {
    // Kept with its fraction and at every step, so a count that is cut short goes on from where it
    // stood.
    _shown = value;
    _text->SetText(PrettyPrint::ToFormattedString(std::floor(value), _format));
}

} // namespace tillside
