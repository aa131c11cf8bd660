#pragma once

#include "store/goods/base_store_item_ui.h"
#include "store/goods/reward_view.h"

namespace tillside {

class GameBalanceConfigs;
class GameResources;
class ImageWithPreloaderView;
class StarterPackSaleSystem;
class StoreGoodsSystem;
class WindowsSystem;
struct LevelTables;

// Sells a list of rewards, which it shows in its RewardViews and grants itself.
class PackStoreItemUi : public PaidStoreItemUI {
public:
    PackStoreItemUi();

protected:
    bool IsOnOffer() const override { return !GetInApp()->IsSoldOut(); }
    void DrawGoods() override;
    void Grant(InApp& bought) override;

    virtual std::string GetTitleToken() const { return GetConfig().ItemName; }
    virtual void DrawReward(RewardView& view, const Reward& reward) const;
    virtual bool OpensBoxes() const { return false; }
    // The pack whose purchases a sale of it counts too.
    virtual InApp* CountedWith() const { return nullptr; }

private:
    Inject<StoreGoodsSystem> _goods{this};
    Inject<GameResources> _resources{this};
    Refs<RewardView> _rewardViews{this, "."};
};

// A pack of boxes, which are opened at once. It never sells out.
class BoxesPackStoreItemUi final : public PackStoreItemUi {
private:
    bool IsOnOffer() const override { return true; }
    bool OpensBoxes() const override { return true; }
};

// A pack whose bonuses are spelled out, one to a line.
class RewardsPackStoreItemUi final : public PackStoreItemUi {
private:
    std::string GetTitleToken() const override;
    std::string GetPriceText() const override;
    void DrawReward(RewardView& view, const Reward& reward) const override;
};

// The starter pack. While its sale runs it sells the in-app `saleId`, by a second button that shows both prices.
class PackStoreWithSaleItemUi final : public PackStoreItemUi {
public:
    PackStoreWithSaleItemUi();

    void OnWindowOpen() override;
    void OnWindowClose() override;

    FIELDS(PackStoreItemUi, _saleId)

private:
    void Init() override;
    bool IsOnOffer() const override;
    void DrawGoods() override;
    std::string GetTitleToken() const override;
    InApp* CountedWith() const override { return _defaultInApp; }

    bool IsOnSale() const { return GetInApp() != _defaultInApp; }
    void OnSaleStatusChanged(bool isSaleActive);
    void UpdateInApp(bool isSaleActive);
    void UpdateTimer();

    Inject<StarterPackSaleSystem> _sale{this};
    Ref<BaseButton> _saleButton{this, "BuyOnSale"};
    Ref<Node> _timerContainer{this, "Timer"};
    Ref<Text> _timerText{this, "TimeLeft"};

    int _saleId = -1;
    InApp* _defaultInApp = nullptr;
    int _shownSeconds = -1;
};

// A character pack that is shown while its countdown runs. It leads to the pack's own window.
class CustomStoreItemWithTimerUi final : public PackStoreItemUi {
public:
    CustomStoreItemWithTimerUi();

    void Redraw() override;
    void Tick(float deltaTime) override;

private:
    bool IsOnOffer() const override;
    void DrawGoods() override;
    void OnPressedBuyButton() override;

    void DrawTimer();
    void DrawPreview();
    std::string DescribeReward(const Reward& reward) const;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<LevelTables> _tables{this};
    Inject<WindowsSystem> _windows{this};
    Ref<Text> _timerText{this, "TimeLeft"};
    Ref<Text> _rewardsText{this, "Rewards"};
    Ref<ImageWithPreloaderView> _imageWithPreloaderView{this, "Preview"};
};

} // namespace tillside
