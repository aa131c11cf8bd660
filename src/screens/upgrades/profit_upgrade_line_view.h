#pragma once

#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class GameResources;
class IItemsFactory;
class IProfitUpgradesSystem;
struct ProfitUpgradesConfig;

// One profit upgrade that is for sale. Its node is named "Upgrade<id>".
class ProfitUpgradeLineView final : public BaseUIView {
public:
    ProfitUpgradeLineView();

    // From the pool, and back to it.
    void Init(const ProfitUpgradesConfig& config);
    void Clear();

    // Called when its buy button is pressed.
    void SetOnBuyCallback(Callback<ProfitUpgradeLineView&> callback) { _onBuyPressed = std::move(callback); }

    void Redraw();
    void UpdateLocalization();

    // Null while it is in the pool.
    const ProfitUpgradesConfig* GetConfig() const { return _config; }
    BaseButton& GetButton() const { return *_buyButton; }

    FIELDS(BaseUIView, _color)

private:
    void OnPressedBuy();
    std::string ComposeTitle() const;
    std::string GetBoostedItemName() const;

    Inject<GameResources> _resources{this};
    Inject<IProfitUpgradesSystem> _upgrades{this};
    Inject<IItemsFactory> _items{this};

    Ref<Image> _image{this, "Picture"};
    Ref<Text> _titleText{this, "Name"};
    Ref<Text> _smallPrintText{this, "Description"};
    Ref<BaseButton> _buyButton{this, "Buy"};
    // Of the words that a title has in braces, as "rrggbb".
    std::string _color;

    const ProfitUpgradesConfig* _config = nullptr;
    Callback<ProfitUpgradeLineView&> _onBuyPressed;
};

} // namespace tillside
