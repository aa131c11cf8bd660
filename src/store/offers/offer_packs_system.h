#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_flag.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class BaseWindow;
class GameFlags;
class IInAppSystem;
class InApp;
class TemporaryOffersSystem;
class WindowsSystem;

// Opens the windows of up to two running offer packs, drawn at random, when the server's timed offers have none to
// show. It waits for the store to have opened and for the tutorial to be over.
class OfferPacksSystem final : public IInitGameLogic, public IResetGameLogic {
public:
    OfferPacksSystem();

    // At once, or as soon as it may.
    void TryShowBaseOfferWindows();

    void InitGameLogic() override;
    void ResetGameLogic() override;

private:
    bool MayOpen() const;
    void OnFlagChanged(GameFlag flag);
    void OpenWindows();
    // A window that shows one pack refuses another, so the second waits for the first to close.
    bool Open(const InApp& pack);
    void OnFirstClosed(BaseWindow& window);

    Inject<WindowsSystem> _windows{this};
    Inject<IInAppSystem> _inApps{this};
    Inject<GameFlags> _flags{this};
    Inject<TemporaryOffersSystem> _temporaryOffers{this};

    bool _waiting = false;
    const InApp* _next = nullptr;
};

// Uses up one purchase of an offer pack whenever its countdown runs out, so that a pack sold once doesn't come back
// after it has run out unbought.
class OfferPacksDisableReopenSystem final : public IInitGameLogic, public IResetGameLogic {
public:
    OfferPacksDisableReopenSystem();

    void InitGameLogic() override;
    void ResetGameLogic() override;

private:
    Inject<IInAppSystem> _inApps{this};
    std::vector<InApp*> _watched;
};

} // namespace tillside
