#pragma once

#include "engine/text/text.h"
#include "store/purchases/in_app_system.h"
#include "ui/buttons/waiting_base_button.h"

namespace tillside {

class BaseStoreWindowGroup;

// A card of the store: it shows one in-app, and decides what its button "Buy" does.
class BaseStoreItemUI : public BaseUIView {
public:
    Event<BaseStoreItemUI&> OnActiveStatusChanged;

    // What it sells. A card with a negative id is given its in-app by its place.
    int GetId() const { return _id; }
    InApp* GetInApp() const { return _inApp; }
    BaseButton& GetButton() const { return *_button; }
    // Takes up an in-app, or hides the card for lack of one.
    void Bind(InApp* inApp);
    void SetGroup(BaseStoreWindowGroup& group);

    // A group is shown while one of its cards is a live offer, and picks its description by whether one is available.
    bool IsOfferActive() const { return _offerActive; }
    bool IsAvailable() const { return _available; }
    void SetAvailable(bool available) { _available = available; }

    // Its life, led by its group.
    virtual void OnWindowOpen() {}
    virtual void OnWindowClose() {}
    virtual void Redraw();
    void UpdateLocalization();
    virtual void Tick(float /*deltaTime*/) {}
    virtual void Clear() {}
    virtual void ResetGameLogic() {}

    FIELDS(BaseUIView, _id, _text1, _text2)

protected:
    // These are called only for a card that has an in-app.
    virtual void Init();
    virtual bool IsOnOffer() const { return true; }
    virtual void Draw() = 0;
    virtual void OnPressedBuyButton() = 0;

    const InAppsConfig& GetConfig() const { return _inApp->GetConfig(); }
    void SetInApp(InApp& inApp) { _inApp = &inApp; }
    void RedrawWithGroup();

    Ref<WaitingBaseButton> _button{this, "Buy"};
    // What is sold, and its price or its state.
    Handle<Text> _text1;
    Handle<Text> _text2;

private:
    void SetOfferActive(bool active);

    int _id = -1;
    Handle<InApp> _inApp;
    Handle<BaseStoreWindowGroup> _group;
    bool _offerActive = false;
    bool _available = false;
};

// A card that is sold for money, through the purchase flow.
class PaidStoreItemUI : public BaseStoreItemUI, public IInAppAvailableListener {
public:
    void OnInAppAvailable() override { RedrawPurchaseButton(); }

protected:
    void Init() override;
    void Draw() final;
    void OnPressedBuyButton() override;

    virtual void DrawGoods() = 0;
    virtual std::string GetPriceText() const;
    // For the card that started the payment: the goods that are not granted by their kind.
    virtual void Grant(InApp& /*bought*/) {}
    // For every card of that in-app.
    virtual void OnBought() { RedrawWithGroup(); }

    Inject<IInAppSystem> _inApps{this};

private:
    void RedrawPurchaseButton();
    void OnPurchased(int id, bool success);
};

} // namespace tillside
