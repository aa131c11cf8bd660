/*
 * Draws up to two running packs at random and opens their windows, and separately spends a
 * purchase of an offer pack when its countdown resets. The draw starts from the temporary offers'
 * OnOtherOffersCall; when the flags don't allow it yet, flag events bring it back until MayOpen
 * agrees. The second pack of a draw can wait in _next until the first window has closed.
 */
#include "store/offers/offer_packs_system.h"

#include "core/state/game_flags.h"
#include "core/tools/random.h"
#include "store/offers/pack_windows.h"
#include "store/offers/temporary_offers_system.h"
#include "store/ports/store_windows.h"
#include "store/purchases/in_app_system.h"
#include "ui/windows/base_window.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr int MostPacksShown = 2;

bool IsPack(const InAppsConfig& row) {
    return row.Type == GameParamType::InAppOffer || row.Type == GameParamType::StarterPack;
}

} // namespace

OfferPacksSystem::OfferPacksSystem() = default;

void OfferPacksSystem::TryShowBaseOfferWindows() {
    if (_waiting || MayOpen()) {
        OpenWindows();
        return;
    }
    _waiting = true;
    // Both events are needed, because MayOpen wants one flag present and the other absent: setting
    // StoreOpened or removing TutorialRunning can each be the last step.
    _flags->OnFlagSet.Add(this, &OfferPacksSystem::OnFlagChanged);
    _flags->OnFlagRemove.Add(this, &OfferPacksSystem::OnFlagChanged);
}

void OfferPacksSystem::InitGameLogic() {
    _temporaryOffers->OnOtherOffersCall.Add(this, &OfferPacksSystem::TryShowBaseOfferWindows);
}

void OfferPacksSystem::ResetGameLogic() {
    _flags->OnFlagSet.RemoveAll(this);
    _flags->OnFlagRemove.RemoveAll(this);
    _temporaryOffers->OnOtherOffersCall.RemoveAll(this);
    _next = nullptr;
}

bool OfferPacksSystem::MayOpen() const {
    return _flags->Has(GameFlag::StoreOpened) && !_flags->Has(GameFlag::TutorialRunning);
}

void OfferPacksSystem::OnFlagChanged(GameFlag flag) {
    if ((flag != GameFlag::StoreOpened && flag != GameFlag::TutorialRunning) || !MayOpen())
        return;
    // Unsubscribing first makes this a single opening; later changes of the two flags would
    // otherwise draw and open packs again.
    _flags->OnFlagSet.RemoveAll(this);
    _flags->OnFlagRemove.RemoveAll(this);
    OpenWindows();
}

void OfferPacksSystem::OpenWindows() {
    std::vector<const InApp*> candidates;
    for (const InApp* inApp : _inApps->GetInApps()) {
        if (IsPack(inApp->GetConfig()) && inApp->GetTime() > 0 && inApp->GetCount() > 0)
            candidates.push_back(inApp);
    }
    std::vector<const InApp*> drawn;
    while (!candidates.empty() && drawn.size() < MostPacksShown) {
        const auto pick = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        drawn.push_back(*pick);
        // A drawn pack leaves the candidates, so the two can't be the same. With a single
        // candidate the loop ends after one draw.
        candidates.erase(pick);
    }
    if (drawn.empty())
        return;
    // When the first window refuses, the second pack gets its chance at once; otherwise it is kept
    // for later. The size checks matter because with one pack drawn, front and back are the same.
    if (!Open(*drawn.front()) && drawn.size() > 1)
        Open(*drawn.back());
    else if (drawn.size() > 1)
        _next = drawn.back();
}

bool OfferPacksSystem::Open(const InApp& pack) {
    const int id = pack.GetId();
    if (pack.GetConfig().Type == GameParamType::StarterPack) {
        const std::vector<StarterPackWindow*> windows = _windows->GetWindows<StarterPackWindow>();
        const auto window = std::ranges::find(windows, id, &StarterPackWindow::GetId);
        return window != windows.end() && _windows->OpenWindow(**window);
    }
    BaseWindow* window = _windows->OpenWindow<OfferPackWindow>({.InAppId = id});
    if (window && _next == nullptr)
        window->Closed.Add(this, &OfferPacksSystem::OnFirstClosed);
    return window != nullptr;
}

void OfferPacksSystem::OnFirstClosed(BaseWindow& window) {
    window.Closed.RemoveAll(this);
    // _next is emptied before Open, so when the second window closes in its turn there is nothing
    // left and the chain ends.
    if (const InApp* next = std::exchange(_next, nullptr))
        Open(*next);
}

OfferPacksDisableReopenSystem::OfferPacksDisableReopenSystem() = default;

void OfferPacksDisableReopenSystem::InitGameLogic() {
    for (InApp* inApp : _inApps->GetInApps()) {
        const InAppsConfig& row = inApp->GetConfig();
        if (row.Type != GameParamType::InAppOffer || row.Count <= 0)
            continue;
        _watched.push_back(inApp);
        inApp->ResetEvent.Add(this, [this, id = row.Id] {
            // The pack is looked up by id in _watched, so the handler does nothing once that list
            // has been cleared.
            const auto watched = std::ranges::find(_watched, id, &InApp::GetId);
            if (watched != _watched.end())
                (*watched)->Change();
        });
    }
}

void OfferPacksDisableReopenSystem::ResetGameLogic() {
    _watched.clear();
}

} // namespace tillside
