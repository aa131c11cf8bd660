// How each kind of row reads its text cells. They stand together because they differ only in small ways.
#include "core/balance/reward_string.h"
#include "core/balance/rows/box_rows.h"
#include "core/balance/rows/event_rows.h"
#include "core/balance/rows/inventory_rows.h"
#include "core/balance/rows/level_rows.h"
#include "core/balance/rows/merge2_rows.h"
#include "core/balance/rows/season_rows.h"
#include "core/balance/rows/store_rows.h"
#include "core/balance/rows/task_rows.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace tillside {
namespace {

// For rows with room for one reward only.
void KeepLastReward(std::string_view text, Reward& reward) {
    // A text with several rewards keeps the last and drops those before it. A text that yields
    // none leaves the field as it was.
    const std::vector<Reward> rewards = ParseRewards(text);
    if (!rewards.empty())
        reward = rewards.back();
}

} // namespace

void LevelConfig::OnParsed() {
    // An unknown reward type is to throw here, while the other whole-cell parses in these methods
    // take the default handling.
    Rewards = ParseRewards(OnUnlockRewards, UnknownType::Throws);
}

void GameResetConfig::OnParsed() {
    Rewards = ParseRewards(RewardStr);
}

void TaskConfig::OnParsed() {
    Rewards = ParseRewards(RewardText);
}

void RankConfig::OnParsed() {
    Rewards = ParseRewards(RewardText);
}

void InAppsConfig::OnParsed() {
    Rewards = ParseRewards(PackRewards);
}

void EnergyEventPointConfig::OnParsed() {
    Rewards = ParseRewards(RewardStr);
}

void ChainOfferRewardsConfig::OnParsed() {
    // The pieces are views into RewardIcons, so the next line copies them into strings that the
    // row owns.
    const std::vector<std::string_view> icons = Split(RewardIcons, ';');
    RewardIconNames.assign(icons.begin(), icons.end());
    // ParamString is read as rewards only for a free step. For the other types Rewards is left
    // alone, though the icon names are filled for every type.
    if (RewardType == ChainOfferType::FreeReward)
        Rewards = ParseRewards(ParamString);
}

void BoxFreeRewardConfig::OnParsed() {
    KeepLastReward(RewardText, Reward);
}

void BattlePassRewardData::OnParsed() {
    KeepLastReward(DefaultRewardStr, BaseReward);
    KeepLastReward(ExtraRewardStr, ExtraReward);
}

void EventRewardConfig::OnParsed() {
    // The type is written with its namespace because the member Reward, which is the text, hides
    // it in this struct.
    const tillside::Reward reward = ParseRewardItem(Reward);
    if (reward.Type != GameParamType::None)
        RewardData = reward;
}

void LeaderboardRewardConfig::OnParsed() {
    for (const std::string_view item : Split(Reward, ';')) {
        // An item that parses to None is left out, so the list can be shorter than the number of
        // pieces in the text.
        const tillside::Reward reward = ParseRewardItem(item);
        if (reward.Type != GameParamType::None)
            Rewards.push_back(reward);
    }
}

void DayConfig::OnParsed() {
    // Starting from an empty list keeps a second call from doubling the rewards. A day with no
    // SpritesText ends here with no rewards at all, whatever RewardText says.
    Rewards.clear();
    if (SpritesText.empty())
        return;
    const std::vector<std::string_view> images = Split(SpritesText, ';');
    for (const std::string_view item : Split(RewardText, ';')) {
        if (item.empty())
            continue;
        const Reward reward = ParseRewardItem(item);
        // Images are matched by the number of rewards kept so far, not by the position in the
        // text. With rewards "a;;b" and images "x;y", the blank piece is skipped and b gets y.
        // Rewards beyond the last image get an empty name.
        const std::string_view image = Rewards.size() < images.size() ? images[Rewards.size()] : "";
        Rewards.push_back({reward.Type, reward.Amount, std::string(image)});
    }
}

void InventoryItemConfig::OnParsed() {
    Boosts.clear();
    for (const std::string_view item : Split(BoostValue, ';')) {
        // Pieces without a hyphen are passed over before the strict parse below, so an empty cell
        // or a trailing semicolon does not reach it.
        if (item.find('-') == std::string_view::npos)
            continue;
        const Reward boost = ParseRewardItem(item, UnknownType::Throws);
        Boosts.push_back({boost.Type, boost.Amount});
    }
}

void Merge2BoxConfig::OnParsed() {
    BoxMerge2Configs.clear();
    for (const std::string_view item : Split(BoxObjects, ';')) {
        const std::vector<std::string_view> parts = Split(item, '-');
        // A piece needs a number, a hyphen and a name: "3-egg" gives level 3 with sprite "egg".
        // Pieces without a hyphen or a readable number are skipped, and anything after a second
        // hyphen is ignored. The order of the text and its repeats are kept.
        if (const std::optional<int> level = parts.size() >= 2 ? ParseNumber<int>(parts[0]) : std::nullopt)
            BoxMerge2Configs.push_back({*level, std::string(parts[1])});
    }
}

} // namespace tillside
