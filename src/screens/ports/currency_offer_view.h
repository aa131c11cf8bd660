#pragma once

#include "engine/base/object.h"

namespace tillside {

struct InAppsConfig;

// A banner that slides in under a window to sell the currency that the player is short of.
class ICurrencyOfferView : public virtual Object {
public:
    virtual void Init() = 0;
    virtual void UpdateLocalization() = 0;

    // The row that it sells, whose price and rewards its window may rewrite before a redraw. Null when the level
    // doesn't offer it.
    virtual InAppsConfig* GetOffer() const = 0;
    virtual void Redraw() = 0;

    virtual void Show() = 0;
    // Forced, it goes at once.
    virtual void Hide(bool forceHide) = 0;
};

} // namespace tillside
