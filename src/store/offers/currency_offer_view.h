#pragma once

#include "engine/base/task.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "screens/ports/currency_offer.h"
#include "store/purchases/in_app_system.h"
#include "ui/buttons/waiting_base_button.h"

namespace tillside {

class HardPriceSaleSystem;
class IInAppRewardSystem;
class IResourceBubbles;
class WindowsSystem;

// Slides its node "Offer" up to below `window`, to sell the first reward of one in-app. Its own node fills the screen.
class CurrencyOfferView final : public BaseUIView, public ICurrencyOfferView, public IInAppAvailableListener {
public:
    CurrencyOfferView();

    void Init() override;
    // Its words are localized labels, which follow the language by themselves.
    void UpdateLocalization() override {}
    InAppsConfig* GetOffer() const override;
    // A row without rewards hides the banner for good.
    void Redraw() override;
    void Show() override;
    void Hide(bool force) override;
    void OnInAppAvailable() override { Redraw(); }

    FIELDS(BaseUIView, _inAppId, _window, _slideSeconds, _showDelay, _extraStep)

private:
    void OnPressedBuyButton();
    Task<> BuyForHard(int price, std::vector<Reward> rewards);
    void GrantPaid(const std::vector<Reward>& rewards);
    void Celebrate(const std::vector<Reward>& rewards);

    Vec2 GetHiddenPlace() const;
    Vec2 GetShownPlace() const;
    Tween SlideTo(Vec2 place);
    void PutAway();

    Inject<IInAppSystem> _inApps{this};
    Inject<IInAppRewardSystem> _paidRewards{this};
    Inject<HardPriceSaleSystem> _sales{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<WindowsSystem> _windows{this};

    Ref<Node> _offer{this, "Offer"};
    Ref<Text> _currencyValue{this, "OfferAmount"};
    Ref<WaitingBaseButton> _buyButton{this, "BuyOffer"};
    Handle<Node> _window;
    int _inAppId = -1;
    float _slideSeconds = 0.35f;
    float _showDelay = 1;
    float _extraStep = 50;

    InApp* _inApp = nullptr;
    Tween _slide;
    bool _showing = false;
};

} // namespace tillside
