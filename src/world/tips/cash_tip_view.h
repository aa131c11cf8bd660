/*
 * Declares the tip's data, its view and the factory that fills and places a view in one call. The
 * data travels with the view, so whoever hears the tap can read from it which desk to use and how
 * much to pay.
 */
#pragma once

#include "engine/text/text.h"
#include "world/map/input/button_collider.h"
#include "world/views/view_factory.h"

namespace tillside {

class ServicePointView;

struct CashTipData {
    // Also tells whether a desk has a tip already, by comparing addresses.
    ServicePointView* Desk = nullptr;
    double TipCount = 0;
};

// A tip on a desk, waiting for a tap.
class CashTipView final : public BaseView {
public:
    // Once at most.
    Event<CashTipView&> OnTipClick;

    void SetData(const CashTipData& data);
    const CashTipData& GetData() const { return _data; }
    void Clear();

private:
    void OnClick();

    Ref<ButtonCollider> _button{this, "Button"};
    Ref<Text> _text{this, "Amount"};
    CashTipData _data;
};

class CashTipsFactory final : public WorldViewFactory<CashTipView> {
public:
    CashTipView& Spawn(const Node& anchor, const CashTipData& data);
};

} // namespace tillside
