#include "phone/mailbox/mail.h"

#include "core/balance/reward_string.h"
#include "engine/base/strings.h"

namespace tillside {

// Unlike a sheet's reward string, an item without its amount ends the list rather than being passed over.
std::vector<Reward> ParseMailRewards(std::string_view text) {
    std::vector<Reward> rewards;
    for (const std::string_view item : Split(text, ';')) {
        if (item.empty())
            continue;
        const Reward reward = ParseRewardItem(item);
        if (reward.Type == GameParamType::None || reward.Amount == 0)
            break;
        rewards.push_back(reward);
    }
    return rewards;
}

} // namespace tillside
