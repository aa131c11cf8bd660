#pragma once

#include "screens/upgrades/profit_upgrade_line_view.h"
#include "world/views/view_factory.h"

namespace tillside {

// Hands out the lines of the profit upgrades window, and takes them back.
class ProfitUpgradeLineFactory final : public ViewFactory<ProfitUpgradeLineView> {
public:
    ProfitUpgradeLineView& SpawnUpgradeLine(Node& content, const ProfitUpgradesConfig& config) {
        ProfitUpgradeLineView& line = Take(&content);
        line.Init(config);
        return line;
    }
    void RemoveUpgradeLine(ProfitUpgradeLineView* line) { Remove(line); }
};

} // namespace tillside
