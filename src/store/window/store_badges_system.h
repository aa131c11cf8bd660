#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class IBadgeFactory;
class IInAppSystem;
class IStoreBoxStorageSystem;
class InApp;

// Counts what in the store deserves the player's attention. Until the level stands, every count is 0.
class StoreBadgesSystem final : public IInitSceneObjects {
public:
    StoreBadgesSystem();

    int GetStoreOffersCount() const { return 0; }
    // The stored boxes, and the free one when it can be claimed.
    int GetStoreBoxesCount() const;
    // The free gems that can be claimed.
    int GetStoreHardCount() const;
    // The character offers that run and can still be bought.
    int GetStoreCharacterOfferCount() const;

    void InitSceneObjects() override;

private:
    Inject<IInAppSystem> _inAppSystem{this};
    Inject<IBadgeFactory> _badgesFactory{this};
    Inject<IStoreBoxStorageSystem> _boxStorageSystem{this};

    const InApp* _freeBox = nullptr;
    std::vector<const InApp*> _freeHardInApps;
    std::vector<const InApp*> _characterOfferInApps;
    bool _isInitialised = false;
};

} // namespace tillside
