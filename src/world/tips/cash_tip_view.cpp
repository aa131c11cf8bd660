/*
 * Shows a tip's amount and passes on one tap. SetData subscribes to the button, and either the tap
 * or Clear unsubscribes.
 */
#include "world/tips/cash_tip_view.h"

#include "core/text/pretty_print.h"

namespace tillside {

REGISTER_COMPONENT(CashTipView);

void CashTipView::SetData(const CashTipData& data) {
    _data = data;
    _text->SetText(PrettyPrint::ToFormattedString(data.TipCount, "0.#"));
    _button->Init(*this);
    _button->OnClick.Add(this, &CashTipView::OnClick);
}

void CashTipView::Clear() {
    _button->OnClick.Remove(this, &CashTipView::OnClick);
    OnTipClick.Clear();
    _data = {};
}

void CashTipView::OnClick() {
    // Unsubscribed before the event is raised, so a second tap cannot pay twice, even if a
    // listener removes the view meanwhile.
    _button->OnClick.Remove(this, &CashTipView::OnClick);
    OnTipClick(*this);
}

CashTipView& CashTipsFactory::Spawn(const Node& anchor, const CashTipData& data) {
    CashTipView& view = Take();
    view.SetData(data);
    view.GetNode().SetPosition(anchor.GetPosition());
    return view;
}

} // namespace tillside
