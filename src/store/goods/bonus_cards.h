#pragma once

#include "store/goods/base_store_item_ui.h"

namespace tillside {

// Sells a bonus that is granted by its kind, under a name and a description if the template has room for them.
class BonusStoreItemUi : public PaidStoreItemUI {
public:
    FIELDS(PaidStoreItemUI, _boostName, _boostDesc)

private:
    virtual std::string GetBonusText() const = 0;

    bool IsOnOffer() const override { return !GetInApp()->IsSoldOut(); }
    void DrawGoods() override;

    Handle<Text> _boostName;
    Handle<Text> _boostDesc;
};

// `Amount` percent more income.
class BoostStoreItemUi final : public BonusStoreItemUi {
private:
    std::string GetBonusText() const override;
};

// `Amount` more hours of offline income.
class OfflineStoreItemUi final : public BonusStoreItemUi {
private:
    std::string GetBonusText() const override;
    void OnBought() override;
};

} // namespace tillside
