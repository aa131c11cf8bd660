/*
 * Runs the card of a free gift. A press first claims the gift through the goods system, and a
 * refused claim changes nothing on the card. The in-app's countdown drives the rest: each Tick
 * picks the node to show by it, and the in-app's ResetEvent refreshes the badges.
 */
#include "store/goods/free_hard_card.h"

#include "core/media/sound_events.h"
#include "core/text/pretty_print.h"
#include "store/goods/store_texts.h"
#include "store/purchases/purchase_bubbles.h"
#include "store/purchases/store_goods_system.h"
#include "ui/ports/badge_factory.h"

namespace tillside {

REGISTER_COMPONENT(FreeHardStoreItemWithTimerUI);

FreeHardStoreItemWithTimerUI::FreeHardStoreItemWithTimerUI() = default;

void FreeHardStoreItemWithTimerUI::Init() {
    BaseStoreItemUI::Init();
    // Removing first keeps a second Init on the same in-app from subscribing twice.
    GetInApp()->ResetEvent.RemoveAll(this);
    GetInApp()->ResetEvent.Add(this, &FreeHardStoreItemWithTimerUI::UpdateBadges);
}

void FreeHardStoreItemWithTimerUI::Draw() {
    _text1->SetText("<sprite name=hard>" + PrettyPrint::ToCountString(GetConfig().Amount));
    UpdateButton();
}

void FreeHardStoreItemWithTimerUI::OnPressedBuyButton() {
    if (!_goods->ClaimFreeGift(*GetInApp()))
        return;
    const InAppsConfig& gift = GetConfig();
    // Every bubble carries the config's Amount, not the reward's own amount.
    for (const Reward& reward : gift.Rewards)
        _bubbles->SpawnResourceBubble(reward.Type, gift.Amount, PurchaseFlight(_button->GetNode().GetPosition().XY()));
    UpdateButton();
    SoundEvents::Play(GameSoundType::ClaimFreeHard);
    UpdateBadges();
}

void FreeHardStoreItemWithTimerUI::UpdateButton() {
    const InApp& gift = *GetInApp();
    _active->SetActive(!gift.IsRunning());
    _inactive->SetActive(gift.IsRunning());
    // The timer text is left as it was once the countdown ends, since its node is hidden then.
    if (gift.IsRunning())
        _text2->SetText(PrettyPrint::ToLocalized("FREE_HARD_TIMER_TEXT") + " " + ClockText(gift.GetTime()));
}

void FreeHardStoreItemWithTimerUI::UpdateBadges() {
    _badges->UpdateBadges(BadgeNotificationType::Store);
    _badges->UpdateBadges(BadgeNotificationType::StoreHard);
}

} // namespace tillside
