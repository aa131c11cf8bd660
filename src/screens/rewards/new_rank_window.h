#pragma once

#include "core/balance/rows/task_rows.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class RankSystem;
struct LevelTables;

// Celebrates a new rank and lists what it brought. It is opened with the RankConfig, whose action runs as it closes.
class NewRankWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    NewRankWindow();

    void Init() override;
    void Open(const WindowParams& params) override;
    void Close() override;

protected:
    void OnOpened() override;

private:
    void AllowContinue() { _continueButton->SetInteractable(true); }
    std::string DescribeRewards(const std::vector<Reward>& rewards) const;
    std::string IconOf(const Reward& reward) const;

    Inject<LevelTables> _tables{this};
    Inject<RankSystem> _rankSystem{this};

    Ref<Text> _rankText{this, "Rank"};
    Ref<Text> _rewardTitle{this, "RewardsTitle"};
    Ref<Text> _rewardText{this, "Rewards"};
    Ref<BaseButton> _continueButton{this, "Continue"};

    std::optional<RankConfig> _config;
};

} // namespace tillside
