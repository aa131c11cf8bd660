#pragma once

#include "ui/windows/base_window.h"

namespace tillside {

class GameBalanceConfigs;
class ICurrencyConversionSystem;
class ICurrencyOfferView;
class ICurrencySystem;
class IProfitUpgradesSystem;
class ProfitUpgradeLineFactory;
class ProfitUpgradeLineView;
class ScrollView;
struct ProfitUpgradesConfig;

// The upgrades of the location that are still for sale, and an offer of the money that the first one lacks.
class ProfitUpgradesWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    ProfitUpgradesWindow();

    void Init() override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void UpdateLocalization() override;

    // For hints, by the id of an upgrade. One without a line gives null, and is never called back for.
    ProfitUpgradeLineView* GetUpgradeLine(int id) const;
    BaseButton* GetTutorialButton(int id) override;
    void ScrollToUpgrade(int id, Callback<> callback);

private:
    void OnOpened() override;

    // The lines.
    void GenerateUpgrades();
    void RedrawUpgrades();
    void OnBuyPressed(ProfitUpgradeLineView& line);
    void UpdateUpgradesList(const ProfitUpgradesConfig&);

    // The offer.
    void TryShowOffer();
    std::optional<int> PriceShortfall(double missing, float upgradePrice) const;

    Inject<ProfitUpgradeLineFactory> _lineFactory{this};
    Inject<IProfitUpgradesSystem> _upgrades{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<ICurrencyConversionSystem> _conversion{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<LevelSystem> _levels{this};

    Ref<ScrollView> _list{this, "List"};
    Ref<Node> _allBought{this, "AllBought"};
    Handle<ICurrencyOfferView> _currencyOffer;
    std::vector<Handle<ProfitUpgradeLineView>> _lines;
};

} // namespace tillside
