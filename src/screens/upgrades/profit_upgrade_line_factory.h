#pragma once

#include "engine/base/object.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class Node;
class ProfitUpgradeLineView;
struct ProfitUpgradesConfig;
template <class T>
class ViewPool;

// Hands out the lines of the profit upgrades window, and takes them back.
class ProfitUpgradeLineFactory final : public Object {
public:
    ProfitUpgradeLineFactory();

    ProfitUpgradeLineView& SpawnUpgradeLine(Node& content, const ProfitUpgradesConfig& config);
    void RemoveUpgradeLine(ProfitUpgradeLineView& line);
    void ResetBeforeLoadLevel();

private:
    Inject<ViewPool<ProfitUpgradeLineView>> _pool{this};
    std::vector<Handle<ProfitUpgradeLineView>> _lines;
};

} // namespace tillside
