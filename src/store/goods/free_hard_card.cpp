#include "store/goods/free_hard_card.h"

#include "core/media/sound_events.h"
#include "core/text/pretty_print.h"
#include "online/saves/save_system.h"
#include "store/goods/store_texts.h"
#include "store/purchases/in_app_reward_system.h"
#include "store/purchases/purchase_bubbles.h"
#include "ui/ports/badge_factory.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(FreeHardStoreItemWithTimerUI);

FreeHardStoreItemWithTimerUI::FreeHardStoreItemWithTimerUI() = default;

void FreeHardStoreItemWithTimerUI::Init() {
    BaseStoreItemUI::Init();
    GetInApp()->ResetEvent.RemoveAll(this);
    GetInApp()->ResetEvent.Add(this, &FreeHardStoreItemWithTimerUI::UpdateBadges);
}

void FreeHardStoreItemWithTimerUI::Draw() {
    _text1->SetText(fmt::format("<sprite name=hard>{0}", GetConfig().Amount));
    UpdateButton();
}

void FreeHardStoreItemWithTimerUI::OnPressedBuyButton() {
    const InAppsConfig& gift = GetConfig();
    if (GetInApp()->IsRunning() || gift.Rewards.empty())
        return;
    // As with paid gems, those that the server refuses are owed, rather than lost with the countdown restarted.
    _gifts->GrantPaidRewards(gift.Rewards, GetRewardPlace::Store);
    for (const Reward& reward : gift.Rewards)
        _bubbles->SpawnResourceBubble(reward.Type, gift.Amount, PurchaseFlight(_button->GetNode().GetPosition().XY()));
    GetInApp()->Change();
    UpdateButton();
    SoundEvents::Play(GameSoundType::ClaimFreeHard);
    UpdateBadges();
    // The server keeps the gems at once, so the countdown must not be lost with the next crash.
    _saves->Save();
    _saves->SaveToCloud();
}

void FreeHardStoreItemWithTimerUI::UpdateButton() {
    const InApp& gift = *GetInApp();
    _active->SetActive(!gift.IsRunning());
    _inactive->SetActive(gift.IsRunning());
    if (gift.IsRunning())
        _text2->SetText(PrettyPrint::ToLocalized("FREE_HARD_TIMER_TEXT") + " " + ClockText(gift.GetTime()));
}

void FreeHardStoreItemWithTimerUI::UpdateBadges() {
    _badges->UpdateBadges(BadgeNotificationType::Store);
    _badges->UpdateBadges(BadgeNotificationType::StoreHard);
}

} // namespace tillside
