#pragma once

#include "core/vocabulary/game_param_type.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"
#include "engine/text/text.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class BaseStoreItemUI;
class GameParam;
class GameParamFactory;

// One section of a store's list. Its type is a store group, or a currency whose amount it shows.
class BaseStoreWindowGroup : public BaseUIView {
public:
    // It has nothing left to offer.
    Event<GameParamType> OnDeActive;

    GameParamType GetType() const { return _type; }
    bool HasOffers() const { return _hasOffers; }

    // Its life, led by its window.
    virtual void Init() {}
    virtual void OnWindowOpen() {}
    virtual void OnWindowClose() {}
    virtual void UpdateLocalization() {}
    virtual void Redraw() {}
    virtual void Tick(float /*deltaTime*/) {}
    virtual void Clear() {}
    virtual void ResetGameLogic() {}

    FIELDS(BaseUIView, _type)

protected:
    void SendDeActiveEvent() { OnDeActive(_type); }

    bool _hasOffers = false;

private:
    GameParamType _type = GameParamType::None;
};

// The cards below it, shown while one of them is a live offer. With `region` 0 it is switched off.
class StoreWindowGroup : public BaseStoreWindowGroup {
public:
    StoreWindowGroup();

    void Init() override;
    void OnWindowOpen() override;
    void OnWindowClose() override;
    void UpdateLocalization() override;
    void Redraw() override;
    void Tick(float deltaTime) override;
    void Clear() override;
    void ResetGameLogic() override;

    FIELDS(BaseStoreWindowGroup, _region, _tokenDescr, _tokenDescrInactive)

protected:
    // Whether a card, which has an in-app, counts time.
    virtual bool IsTimed(const BaseStoreItemUI& card) const;
    virtual void DrawHeader();

    Inject<GameParamFactory> _params{this};

private:
    void WatchCurrency();
    void ForgetCurrency();
    void DrawCurrency();

    OptionalRef<Text> _count{this, "GroupCount"};
    OptionalRef<Text> _description{this, "GroupDescription"};
    int _region = 1;
    // The description while a card is available, and while none is.
    std::string _tokenDescr;
    std::string _tokenDescrInactive;

    // Empty for a group that is switched off.
    std::vector<Handle<BaseStoreItemUI>> _items;
    GameParam* _param = nullptr;
};

// The boxes.
class BoxStoreWindowGroup final : public StoreWindowGroup {};

// Character packs, whose countdowns run once.
class CharacterStoreWindowGroup final : public StoreWindowGroup {
private:
    bool IsTimed(const BaseStoreItemUI& card) const override;
};

// Offline time, under a line that says how much of it the player has.
class OfflineStoreWindowGroup final : public StoreWindowGroup {
private:
    void DrawHeader() override;

    Ref<Text> _maxOfflineTime{this, "MaxOfflineTime"};
};

} // namespace tillside
