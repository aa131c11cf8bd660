/*
 * Shows timed packs as HUD buttons and gathers them in a list that folds and unfolds. A button
 * subscribes to its pack's events through Follow and raises OnActivated or OnDeactivated when it
 * comes or goes; the panel answers by counting the active buttons and redrawing itself. Ordinary
 * pack buttons are set up by the panel, InitGameLogic before InitSceneObjects, while a temporary
 * offer's button gets its pack through Init and takes its time from the offer's progress data.
 */
#include "store/offers/pack_buttons.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/double_progress_data.h"
#include "core/state/game_flags.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "store/offers/offer_countdown.h"
#include "store/offers/pack_windows.h"
#include "store/ports/store_windows.h"
#include "store/ports/temporary_offers_system.h"
#include "store/purchases/in_app.h"
#include "store/purchases/in_app_system.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(PackMainWindowButton);
REGISTER_COMPONENT(StarterPackMainWindowButton);
REGISTER_COMPONENT(TemporaryOfferButtonUiView);
REGISTER_COMPONENT(TimeOffersMiniPanel);

namespace {

constexpr float ResizeSeconds = 0.2F;
constexpr float ExpandedIconTurn = 180;

} // namespace

PackMainWindowButton::PackMainWindowButton() = default;

void PackMainWindowButton::InitGameLogic() {
    Deactivate();
}

void PackMainWindowButton::InitSceneObjects() {
    InApp* inApp = _inApps->GetInAppById(_id);
    if (!inApp) {
        Deactivate();
        return;
    }
    Follow(*inApp);
    if (inApp->GetCount() > 0 && inApp->GetTime() > 0) {
        UpdateTimer();
        // The base call skips this class's own SetActive and so raises no OnActivated. The panel
        // doesn't need it here, since it counts the buttons itself once they are all set up.
        BaseUIView::SetActive(true);
        return;
    }
    // A pack that isn't running yet is still followed, and its PlayEvent brings the button up
    // later.
    inApp->PlayEvent.Add(this, &PackMainWindowButton::Show);
    Deactivate();
}

void PackMainWindowButton::Follow(InApp& inApp) {
    _inApp = &inApp;
    // UpdateTimer and EndTimer are virtual, so these subscriptions reach the override of a derived
    // button, such as the one that reads the server's countdown.
    inApp.UpdateEvent.Add(this, &PackMainWindowButton::UpdateTimer);
    inApp.ResetEvent.Add(this, &PackMainWindowButton::EndTimer);
}

void PackMainWindowButton::Unfollow() {
    if (!_inApp)
        return;
    _inApp->UpdateEvent.Remove(this, &PackMainWindowButton::UpdateTimer);
    _inApp->ResetEvent.Remove(this, &PackMainWindowButton::EndTimer);
    // This also covers a button that is hidden while it still waits for its pack to start. The
    // handle is cleared last, because the removals go through it.
    _inApp->PlayEvent.Remove(this, &PackMainWindowButton::Show);
    _inApp = nullptr;
}

void PackMainWindowButton::UpdateTimer() {
    if (_inApp)
        SetTimerText(_inApp->GetTime());
}

void PackMainWindowButton::SetTimerText(double seconds) {
    if (_timer)
        _timer->SetText(PrettyPrint::ToTimeStr(seconds, OfferCountdownStyle));
}

void PackMainWindowButton::Show() {
    BaseUIView::SetActive(true);
    if (_inApp) {
        // The wait for the start is over after one showing. OnActivated comes at the end, when the
        // button is already active and the panel's count includes it.
        _inApp->PlayEvent.Remove(this, &PackMainWindowButton::Show);
        UpdateTimer();
    }
    OnActivated();
}

void PackMainWindowButton::Hide() {
    // The button goes inactive before the event, so that the panel no longer counts it when it
    // redraws.
    Deactivate();
    OnDeactivated();
    Unfollow();
}

void PackMainWindowButton::SetActive(bool value, ElementLook) {
    if (value) {
        Show();
        return;
    }
    // Unlike Hide, this keeps following the pack: its timer text still updates, and the end of its
    // time still reaches EndTimer.
    Deactivate();
    OnDeactivated();
}

void PackMainWindowButton::OnPressedButton() {
    GetWindows().OpenWindow<OfferPackWindow>({_id});
}

bool PackMainWindowButton::ShowHudArt(int inAppId) {
    const auto& rows = _balance->MainGame().RemoteSprites;
    const auto art = std::ranges::find_if(rows, [&](const RemoteSpriteConfig& row) {
        return row.Type == SpriteType::InAppHudButton && row.AdditionalParam == inAppId;
    });
    if (art == rows.end())
        return false;
    if (_art)
        std::ignore = _art->SetSprite(art->SpriteEndPoint);
    // The answer tells whether the balance has a row for the pack, even if this button has no art
    // view to put it in.
    return true;
}

void StarterPackMainWindowButton::InitSceneObjects() {
    PackMainWindowButton::InitSceneObjects();
    // GetInApp is null when the id matched no pack, and the button is then already off. A pack
    // without a row of art keeps its button, so the answer isn't needed.
    if (const InApp* inApp = GetInApp())
        ShowHudArt(inApp->GetConfig().Id);
}

void StarterPackMainWindowButton::OnPressedButton() {
    WindowsSystem& windows = GetWindows();
    for (StarterPackWindow* window : windows.GetWindows<StarterPackWindow>()) {
        if (window->GetId() == _id) {
            windows.OpenWindow(*window);
            return;
        }
    }
    // Reached only when no starter window carries this id; a starter window that was found but
    // refused to open doesn't lead here.
    windows.OpenWindow<OfferPackWindow>({_id});
}

void TemporaryOfferButtonUiView::Init(int inAppId) {
    InApp* inApp = _inApps->GetInAppById(inAppId);
    if (!inApp) {
        Deactivate();
        return;
    }
    _id = inApp->GetId();
    if (!_offers->IsOfferActive(_id)) {
        Deactivate();
        return;
    }
    Follow(*inApp);
    _countdown = _offers->GetProgressForOffer(_id);
    if (_countdown) {
        if (!_countdown->IsProgressCompleted())
            BaseUIView::SetActive(true);
        _countdown->OnProgressUpdate.Add(this, &TemporaryOfferButtonUiView::UpdateTimer);
        _countdown->OnProgressCompleted.Add(this, &TemporaryOfferButtonUiView::EndTimer);
    }
    if (!_flags->Has(GameFlag::TutorialFinished) || !_flags->Has(GameFlag::StoreOpened)) {
        // Deactivate, not Hide: the offer stays taken and its subscriptions stay in place, so
        // HasOffer remains true while the flags hold the button back.
        Deactivate();
        return;
    }
    // Without art the offer is given up altogether, as Hide also unfollows the pack and drops the
    // countdown.
    if (ShowHudArt(_id))
        Show();
    else
        Hide();
}

void TemporaryOfferButtonUiView::Show() {
    // An offer that has ended can't bring its button back, and the panel hears no OnActivated for
    // it.
    if (!_offers->IsOfferActive(_id))
        return;
    PackMainWindowButton::Show();
    UpdateTimer();
}

void TemporaryOfferButtonUiView::Hide() {
    // Read before the base call, which unfollows the pack and would make HasOffer false, leaving
    // the countdown subscriptions behind.
    const bool hadOffer = HasOffer();
    PackMainWindowButton::Hide();
    if (hadOffer && _countdown) {
        _countdown->OnProgressUpdate.Remove(this, &TemporaryOfferButtonUiView::UpdateTimer);
        _countdown->OnProgressCompleted.Remove(this, &TemporaryOfferButtonUiView::EndTimer);
    }
    if (hadOffer)
        _countdown = nullptr;
}

// The HUD switches it on and off as any element; only the pack's end or purchase tells the panel.
void TemporaryOfferButtonUiView::SetActive(bool value, ElementLook) {
    BaseUIView::SetActive(value);
}

void TemporaryOfferButtonUiView::OnPressedButton() {
    GetWindows().OpenWindow<TemporaryOfferWindow>({_id});
}

// The server's dates time the offer, not the row's countdown.
void TemporaryOfferButtonUiView::UpdateTimer() {
    if (_countdown)
        SetTimerText(_countdown->GetLeftValue());
}

TimeOffersMiniPanel::TimeOffersMiniPanel() = default;

void TimeOffersMiniPanel::InitGameLogic() {
    if (_button)
        _button->SetCallback({this, &TimeOffersMiniPanel::ShowList});
    for (PackMainWindowButton* button : _buttons)
        button->InitGameLogic();
}

void TimeOffersMiniPanel::InitSceneObjects() {
    for (PackMainWindowButton* button : _buttons) {
        button->InitSceneObjects();
        button->OnActivated.Add(this, &TimeOffersMiniPanel::OnActivateOffer);
        button->OnDeactivated.Add(this, &TimeOffersMiniPanel::RedrawList);
    }
    if (CountShown() > 1)
        ShowList();
    RedrawList();
}

int TimeOffersMiniPanel::CountShown() const {
    // This reads the button node's own flag and not the panel's state, so buttons can be counted
    // while the panel has switched itself off.
    return static_cast<int>(
        std::ranges::count_if(_buttons, [](const auto& button) { return button->GetNode().IsActiveSelf(); }));
}

void TimeOffersMiniPanel::RedrawList() {
    const int count = CountShown();
    // With none shown the whole panel goes; with one it stays, but without toggle and background,
    // as there is nothing to unfold.
    SetActive(count > 0);
    const bool several = count > 1;
    if (_button)
        _button->SetActive(several);
    if (_listBackgroundTransform)
        _listBackgroundTransform->SetActive(several);
    // A redraw with two or more buttons unfolds the list, even if the player had folded it before.
    if (several)
        ShowList();
}

void TimeOffersMiniPanel::OnActivateOffer() {
    RedrawList();
    if (CountShown() > 1)
        ShowList();
}

void TimeOffersMiniPanel::ShowList() {
    if (!_button)
        return;
    // The toggle's callback holds the state of the list: unfolding makes the next press fold it,
    // and HideList swaps it back.
    _button->SetCallback({this, &TimeOffersMiniPanel::HideList});
    const int count = CountShown();
    const auto visible = static_cast<float>(std::min(count, _maxVisibleItems));
    // Two or more elements have a gap only between them: three give 10 * 2 + 180 * 3 = 560 with
    // the default sizes, and seven are capped at five, 10 * 4 + 180 * 5 = 940. A single one gives
    // 10 + 180 = 190.
    ResizeList(count < 2 ? _offsetY + _heightElement * visible : _offsetY * (visible - 1) + _heightElement * visible);
    if (_buttonIcon)
        _buttonIcon->GetNode().SetRotation(ExpandedIconTurn);
}

void TimeOffersMiniPanel::HideList() {
    if (!_button)
        return;
    _button->SetCallback({this, &TimeOffersMiniPanel::ShowList});
    ResizeList(_heightElement);
    if (_buttonIcon)
        _buttonIcon->GetNode().SetRotation(0);
}

void TimeOffersMiniPanel::ResizeList(float height) {
    Node& list = *_listTransform;
    const Vec2 size = list.GetSizeDelta();
    _resize.Kill();
    // The size delta isn't the height itself but differs from it by the span of the anchors. With
    // a delta of -40 at a real height of 400, a wanted 560 needs 560 - 40 - 400 = 120.
    _resize = Tweens::Resize(list, {size.X, height + size.Y - list.GetSize().Y}, ResizeSeconds);
    FollowFoot(height);
}

void TimeOffersMiniPanel::FollowFoot(float height) {
    if (!_button)
        return;
    Node& toggle = _button->GetNode();
    // Computed from the target height, because the list itself is still moving. A list at 0 that
    // grows to 560 puts the toggle at -570, and the equal duration keeps the two together.
    const float foot = _listTransform->GetAnchoredPosition().Y - height - _offsetY;
    _follow.Kill();
    _follow = Tweens::MoveAnchored(toggle, {toggle.GetAnchoredPosition().X, foot}, ResizeSeconds);
}

} // namespace tillside
