#pragma once

#include "engine/base/object.h"

namespace tillside {

struct InAppsConfig;

// A banner that slides into a window to sell what the player lacks. The window finds it among its own nodes.
class ICurrencyOfferView : public virtual Object {
public:
    virtual void Init() = 0;
    virtual void UpdateLocalization() = 0;

    // The row of the in-app that it sells, or null when the store has none. Redraw shows what was written to it.
    virtual InAppsConfig* GetOffer() const = 0;
    virtual void Redraw() = 0;

    virtual void Show() = 0;
    virtual void Hide(bool force) = 0;
};

} // namespace tillside
