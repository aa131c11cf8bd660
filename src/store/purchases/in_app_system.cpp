#include "store/purchases/in_app_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/lifecycle/saves.h"
#include "core/loading/level_system.h"
#include "core/media/sound_events.h"
#include "core/settings/project_settings.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "online/platform/payment_system.h"
#include "online/saves/save_system.h"
#include "store/ports/temporary_offers_system.h"
#include "store/purchases/in_app_reward_system.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class WaitingWindow;

namespace {

// Saves hold it in this spelling.

struct InAppData {
    int Id = 0;
    int Count = 0;
    float Timer = 0;
    bool IsPlaying = false;

    RECORD(Id, Count, Timer, IsPlaying)
};

struct InAppSaveData {
    std::vector<InAppData> Items;

    RECORD(Items)
};

void Report(const InAppsConfig& bought) {
    if (bought.PriceType == GameParamType::TavokiGold) {
        AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::InAppPurchased, bought.Id,
                                       bought.AnalyticToken, bought.Price);
    }
    LogInfo("ProcessPurchase: SUCCESS. Product: '{0} | {1}'", bought.Id, bought.ItemName);
}

} // namespace

InAppSystem::InAppSystem() = default;

InApp* InAppSystem::GetInAppById(int id) const {
    return FindPointerBy(_inApps, &InApp::GetId, id);
}

void InAppSystem::Purchase(InApp& inApp, InAppPlacement /*placement*/, Callback<InApp&> grant) {
    if (_purchase)
        return;
    // Before the payment is posted, as its answer may come at once.
    _purchase = PendingPurchase{&inApp, std::move(grant)};
    _windows->ActivateWindow<WaitingWindow>();
    _payments->PostPayment(inApp.GetConfig(), {this, &InAppSystem::OnPaymentResult});
}

void InAppSystem::OnPaymentResult(bool success) {
    LogInfo("PurchaseResult {0}", success);
    // Only at the very end, so that no listener can start another purchase in the middle of this one.
    const ScopeExit finish([this] { _purchase.reset(); });
    if (success)
        SoundEvents::Play(GameSoundType::BuyItem);
    // Without a server nothing can be paid for, and a tap that does nothing looks like a dead button.
    else if (!_settings->Server)
        _messages->SpawnMessage(PrettyPrint::ToLocalized("PURCHASE_NEEDS_SERVER"));
    if (success && _purchase)
        Report(_purchase->Bought->GetConfig());
    // The cover lifts once the purchase is heard and recorded, before its goods arrive.
    _windows->DeactivateWindow<WaitingWindow>();
    if (success && _purchase)
        Deliver(*_purchase);
}

void InAppSystem::Deliver(const PendingPurchase& purchase) {
    InApp& bought = *purchase.Bought;
    _temporaryOffers->OnInAppPurchased(bought.GetId(), true);
    _inAppRewards->GrantByKind(bought);
    purchase.Grant(bought);
    OnPurchased(bought.GetId(), true);

    // Last, so that no save holds the purchase without its goods.
    _saves->Save();
    _saves->SaveToCloud();
}

void InAppSystem::ClaimRewardNonConsumable(InApp& inApp) {
    _inAppRewards->GrantPaidRewards(inApp.GetConfig().Rewards, GetRewardPlace::Store);
    inApp.Change();
}

void InAppSystem::AdvanceTimers(float seconds) {
    for (InApp* inApp : _updateInApps)
        inApp->Tick(seconds);
}

float InAppSystem::GetOfferTime(int offerId) const {
    const InApp* inApp = GetInAppById(offerId);
    return inApp ? inApp->GetTime() : 0;
}

void InAppSystem::InitGameLogic() {
    for (InAppsConfig& row : _balance->MainGame().InApps) {
        if (row.RegionId > _levels->GetLevelId())
            continue;
        InApp& inApp = _records.emplace_back(row);
        _inApps.push_back(&inApp);
        if (row.Update)
            _updateInApps.push_back(&inApp);
    }
}

bool InAppSystem::Load(bool /*clearData*/) {
    const InAppSaveData saved = Saves::Read<InAppSaveData>(_keys->InApps).value_or(InAppSaveData());
    for (const InAppData& item : saved.Items) {
        if (InApp* inApp = GetInAppById(item.Id))
            inApp->Restore(item.Count, item.Timer);
    }
    return true;
}

SaveData InAppSystem::GetData() {
    InAppSaveData data;
    for (const InApp* inApp : _inApps) {
        if (inApp->GetConfig().Update || inApp->GetConfig().Save)
            data.Items.push_back({inApp->GetId(), inApp->GetCount(), inApp->GetTime()});
    }
    return Saves::Write(_keys->InApps, data);
}

void InAppSystem::ResetGameLogic() {
    for (InApp* inApp : _inApps)
        inApp->Clear();
    OnPurchased.Clear();
}

} // namespace tillside
