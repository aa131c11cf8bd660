/*
 * Shows one new rank and runs its action on the way out. Open copies the RankConfig into _config,
 * fills the texts and starts the timer that closes the window by itself; OnOpened starts a shorter
 * one that frees the continue button. Button and timer both end in Close, which empties _config so
 * that the action runs once per opening.
 */
#include "screens/rewards/new_rank_window.h"

#include "core/balance/level_tables.h"
#include "core/state/invoke_system.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "economy/ports/reward_windows.h"
#include "economy/rewards/rank_system.h"
#include "ui/views/labels.h"

#include <fmt/format.h>
#include <utility>

namespace tillside {

REGISTER_COMPONENT(NewRankWindow);

namespace {

constexpr Seconds ShownFor{10};
// So that a tap meant for the level doesn't dismiss it unseen.
constexpr Seconds ContinueDelay{0.5f};

} // namespace

NewRankWindow::NewRankWindow() = default;

void NewRankWindow::Init() {
    _continueButton->SetCallback({this, &NewRankWindow::Close});
    BaseWindow::Init();
}

void NewRankWindow::Open(const WindowParams& params) {
    const RankConfig* rank = params.Find<NewRankWindow>();
    if (!rank) {
        Close();
        return;
    }
    _config = *rank;
    _rankText->SetText(
        fmt::format("{} {}", PrettyPrint::ToLocalized("NEW_RANK"), PrettyPrint::ToCountString(_config->Id)));
    _rewardTitle->SetText(PrettyPrint::ToLocalized("RANK_REWARDS") + ":");
    _rewardText->SetText(DescribeRewards(_config->Rewards));
    // Blocked before the base class opens the window, and freed by AllowContinue half a second
    // after OnOpened.
    _continueButton->SetInteractable(false);
    InvokeSystem::StartInvoke({this, &NewRankWindow::Close}, ShownFor);
    BaseWindow::Open(params);
}

void NewRankWindow::OnOpened() {
    BaseWindow::OnOpened();
    InvokeSystem::StartInvoke({this, &NewRankWindow::AllowContinue}, ContinueDelay);
}

void NewRankWindow::Close() {
    // After a tap the ten-second timer is still pending; left alone, it could close the next
    // rank's window early.
    InvokeSystem::CancelInvoke({this, &NewRankWindow::Close}, /*all=*/true);
    InvokeSystem::CancelInvoke({this, &NewRankWindow::AllowContinue});
    // The config is taken out before the action runs, so a second Close, even one made from within
    // the action, finds nothing to run.
    if (const std::optional<RankConfig> rank = std::exchange(_config, std::nullopt))
        _rankSystem->RunAction(*rank, rank->Action);
    BaseWindow::Close();
}

std::string NewRankWindow::DescribeRewards(const std::vector<Reward>& rewards) const {
    std::string text;
    for (const Reward& reward : rewards)
        text += fmt::format("{}{} ", SpriteTag(IconOf(reward)), PrettyPrint::ToCountString(reward.Amount));
    return text;
}

std::string NewRankWindow::IconOf(const Reward& reward) const {
    if (reward.Type != GameParamType::CharacterCards)
        return std::string(EnumName(reward.Type));
    // Cards are pictured by quality, so a Common card gives CommonCard, and an id missing from the
    // table is treated as Common.
    const auto* card = FindBy(_tables->CharacterCards, &CharacterCardConfig::CardId, reward.Id);
    return fmt::format("{}Card", EnumName(card ? card->Quality : Quality::Common));
}

} // namespace tillside
