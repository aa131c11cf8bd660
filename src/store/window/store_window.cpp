/*
 * Runs the store as a row of tabs in one container, which slides sideways to bring a tab into
 * view, with a navigation button for each tab type. Requests for a tab, from a press, a swipe or
 * other code, meet in FocusOnGroup: once the window has opened it scrolls, and before that it
 * keeps the request for OnOpened. Callbacks wait in _afterScroll until the scroll ends. Tabs
 * report when they become empty, which hides their button and moves the focus to the first one
 * still shown.
 */
#include "store/window/store_window.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/game_flags.h"
#include "core/tools/find.h"
#include "engine/canvas/layout.h"
#include "store/goods/pack_cards.h"
#include "ui/ports/badge_factory.h"
#include "ui/windows/windows_system.h"

#include <algorithm>
#include <array>

namespace tillside {

class WaitingWindow;

REGISTER_COMPONENT(StoreWindow);

namespace {

constexpr float TimerUpdateInterval = 1;
constexpr float ScrollSeconds = 0.25f;

bool IsShown(const WindowNavigationButton* button) {
    return button->GetNode().IsActiveSelf();
}

using enum BadgeNotificationType;
// A card that comes or goes may change any of the store's counts. An opening refreshes those of the tabs; the
// character offers' count follows their cards.
constexpr std::array CardBadges{StoreOffers, StoreBoxes, StoreHard, StoreCharacterOffers};
constexpr std::array OpeningBadges{StoreOffers, StoreBoxes, StoreHard};

} // namespace

StoreWindow::StoreWindow() = default;

void StoreWindow::Init() {
    // Only cards active at this moment are found, so the search comes before the tabs' Init, which
    // may hide some. GetTutorialButton looks among these cards too.
    _baseItems = GetNode().FindAllBelow<BaseStoreItemUI>(Search::ActiveOnly);
    for (BaseStoreItemUI* card : _baseItems)
        card->OnActiveStatusChanged.Add(this, [this] { UpdateBadges(CardBadges); });

    int index = 0;
    for (WindowNavigationButton* button : _navButtons) {
        // The index is the button's place in _navButtons, and OnSwipe relies on that to step to
        // its neighbours.
        button->Init(index++);
        button->OnPressed.Add(this, [this](GameParamType type) { FocusOnGroup(type); });
    }
    _inApps->OnPurchased.Add(this, &StoreWindow::OnPurchased);
    _swipeListener.OnDragSwipeDirection.Add(this, &StoreWindow::OnSwipe);

    BaseStoreWindow::Init();
    BindCharacterPacks();
    for (MainStoreGroup* tab : _mainGroups) {
        tab->Init();
        tab->OnMainGroupDeactivate.Add(this, &StoreWindow::OnTabEmptied);
    }
}

void StoreWindow::UpdateLocalization() {
    std::ranges::for_each(_mainGroups, &MainStoreGroup::UpdateLocalization);
    std::ranges::for_each(_navButtons, &WindowNavigationButton::UpdateLocalization);
    BaseStoreWindow::UpdateLocalization();
}

void StoreWindow::Open(const WindowParams& params) {
    // While this is false, a request for focus is stored instead of scrolled to, and an emptied
    // tab does not move the focus.
    _opened = false;
    UpdateBadges(OpeningBadges);
    for (MainStoreGroup* tab : _mainGroups) {
        // The redraw comes first because OnWindowOpen reaches only groups that have offers, and a
        // redraw can change which ones do.
        tab->Redraw();
        tab->OnWindowOpen();
    }
    SortCharacterPacks();

    for (WindowNavigationButton* button : _navButtons) {
        const MainStoreGroup* tab = FindTab(button->GetType());
        button->SetActive(tab && tab->IsShown());
    }
    // The first shown tab is the default; a pending focus replaces it in OnOpened.
    if (const MainStoreGroup* first = FindPointerBy(_mainGroups, &MainStoreGroup::IsShown, true))
        SetActiveNavButton(first->GetGroupType());
    _container->SetAnchoredPosition({});

    BaseStoreWindow::Open(params);
    LayOutTabs();
}

void StoreWindow::OnOpened() {
    _opened = true;
    // Taken out as it is read, so that one request cannot steer a later opening too.
    const std::optional<FocusRequest> focus = std::exchange(_pendingFocus, std::nullopt);
    const MainStoreGroup* tab = focus ? FindTab(focus->Type) : nullptr;
    if (!tab) {
        BaseStoreWindow::OnOpened();
        return;
    }
    SetActiveNavButton(focus->Type);
    // The base class learns that the window has opened only after the scroll, and after the
    // caller's own callback.
    _afterScroll = {focus->OnDone, {this, [this] { BaseStoreWindow::OnOpened(); }}};
    ScrollTo(*tab, focus->WithoutAnimation);
}

void StoreWindow::Close() {
    BaseStoreWindow::Close();
    for (MainStoreGroup* tab : _mainGroups) {
        tab->OnWindowClose();
        tab->Clear();
    }
    _opened = false;
    _pendingFocus.reset();
    // The scroll is stopped and its callbacks dropped, so that none of them runs on a closed
    // window.
    _scroll.Kill();
    _afterScroll.clear();
}

void StoreWindow::Tick(float deltaTime) {
    if (_opened && !_flags->Has(GameFlag::TutorialRunning))
        _swipeListener.Tick();
    BaseStoreWindow::Tick(deltaTime);

    _secondsSinceTick += deltaTime;
    if (_secondsSinceTick < TimerUpdateInterval)
        return;
    // The tabs get the whole time gathered, not a fixed second: frames of 0.4 s add up to 0.4, 0.8
    // and 1.2, so the third passes on 1.2 and the count starts again from 0.
    for (MainStoreGroup* tab : _mainGroups)
        tab->Tick(_secondsSinceTick);
    _secondsSinceTick = 0;
}

void StoreWindow::ResetGameLogic() {
    std::ranges::for_each(_mainGroups, &MainStoreGroup::ResetGameLogic);
}

BaseButton* StoreWindow::GetTutorialButton(int id) {
    const BaseStoreItemUI* card = FindPointerBy(_baseItems, &BaseStoreItemUI::GetId, id);
    return card ? &card->GetButton() : nullptr;
}

void StoreWindow::FocusOnGroup(GameParamType type, bool withoutAnimation) {
    // The button is marked at once, without waiting for the scroll.
    if (FindTab(type))
        SetActiveNavButton(type);
    FocusOnGroup(type, {}, withoutAnimation);
}

void StoreWindow::FocusOnGroup(GameParamType type, Callback<> callback, bool withoutAnimation) {
    if (!_opened) {
        // Only one request is kept before the opening; a later one replaces it together with its
        // callback.
        _pendingFocus = FocusRequest{type, std::move(callback), withoutAnimation};
    } else if (const MainStoreGroup* tab = FindTab(type)) {
        // Callbacks wait in this list rather than in the tween, so those of a scroll that is
        // replaced midway run when the new one ends.
        _afterScroll.push_back(std::move(callback));
        ScrollTo(*tab, withoutAnimation);
    }
}

void StoreWindow::FocusStoreGroup(GameParamType mainGroupType, GameParamType type) {
    if (MainStoreGroup* tab = FindTab(mainGroupType))
        tab->ScrollTo(type);
}

void StoreWindow::RedrawGroup(GameParamType groupType) {
    for (MainStoreGroup* tab : _mainGroups) {
        if (tab->GetGroupType() != groupType)
            continue;
        tab->Redraw();
        // Only shows the button. Hiding it is left to OnTabEmptied, which the tab's redraw
        // triggers through its groups.
        if (WindowNavigationButton* button = FindNavButton(groupType); button && tab->IsShown())
            button->SetActive(true);
    }
}

void StoreWindow::ChangeSwipeListenerState(bool enabled) {
    if (enabled)
        _swipeListener.Enable();
    else
        _swipeListener.Disable();
}

// The cards take the packs in table order.
void StoreWindow::BindCharacterPacks() {
    std::vector<InApp*> packs;
    for (const InAppsConfig& row : _balance->MainGame().InApps) {
        if (row.Update && IsCharacterOffer(row))
            packs.push_back(_inApps->GetInAppById(row.Id));
    }
    size_t index = 0;
    for (auto* card : GetNode().FindAllBelow<CustomStoreItemWithTimerUi>()) {
        // With two packs and three cards, the third card is bound to null.
        card->Bind(index < packs.size() ? packs[index++] : nullptr);
        // Cards without an in-app stay out of the list, since SortCharacterPacks reads the time of
        // each in-app unchecked.
        if (card->GetInApp())
            _customStoreItemsWithTimer.push_back(card);
    }
}

// The soonest to expire comes first.
void StoreWindow::SortCharacterPacks() {
    // A stable sort keeps packs with equal times in their present order, so they do not swap
    // places between openings.
    std::ranges::stable_sort(_customStoreItemsWithTimer, {},
                             [](const BaseStoreItemUI* card) { return card->GetInApp()->GetTime(); });
    // Moving each card to the end in turn leaves them in the list's order, behind any other
    // siblings.
    for (const BaseStoreItemUI* card : _customStoreItemsWithTimer)
        card->GetNode().SetAsLastSibling();
}

// What one card sells may show on others: a pack holds boxes, and a boost raises what a time skip is worth.
void StoreWindow::OnPurchased() {
    // A closed store needs no redraw here, as Open redraws every tab.
    if (_opened)
        std::ranges::for_each(_mainGroups, &MainStoreGroup::Redraw);
}

void StoreWindow::UpdateBadges(std::span<const BadgeNotificationType> badges) {
    for (const BadgeNotificationType badge : badges)
        _badges->UpdateBadges(badge);
}

MainStoreGroup* StoreWindow::FindTab(GameParamType type) const {
    return FindPointerBy(_mainGroups, &MainStoreGroup::GetGroupType, type);
}

WindowNavigationButton* StoreWindow::FindNavButton(GameParamType type) const {
    return FindPointerBy(_navButtons, &WindowNavigationButton::GetType, type);
}

WindowNavigationButton* StoreWindow::FindFirstShownNavButton() const {
    return FindPointerBy(_navButtons, IsShown, true);
}

// Each tab fills the frame through which the row is seen.
void StoreWindow::LayOutTabs() {
    // The window is rebuilt first so that the frame has its final size; the row is rebuilt
    // afterwards, as its tabs have just changed theirs.
    Layout::RebuildNow(*GetWindowRect());
    for (MainStoreGroup* tab : _mainGroups)
        tab->SetRectSize(_container->GetParent()->GetSize());
    Layout::RebuildNow(*_container);
}

void StoreWindow::SetActiveNavButton(GameParamType type) {
    WindowNavigationButton* button = FindNavButton(type);
    // The old button is unmarked only if it differs from the new one. A type without a button
    // leaves nothing selected.
    if (_currentSelectedButton && _currentSelectedButton.Get() != button)
        _currentSelectedButton->ChangeButtonSelection(false);
    _currentSelectedButton = button;
    if (button)
        button->ChangeButtonSelection(true);
}

void StoreWindow::ScrollTo(const MainStoreGroup& tab, bool withoutAnimation) {
    // The target is computed from the tab's position, which must be up to date.
    LayOutTabs();
    const Node& page = tab.GetNode();
    // Lines up the tab's left edge with the container's. If the container's left edge is at 0 and
    // the tab has its position at 1500 and its rect starting at -500, the tab's edge is at 1000
    // and the row moves to -1000.
    const Vec2 target{_container->GetRect().Min.X - (page.GetLocalPosition().X + page.GetRect().Min.X), 0};
    _scroll.Kill();
    if (withoutAnimation) {
        _container->SetAnchoredPosition(target);
        OnScrolled();
    } else {
        _scroll = Tweens::MoveAnchored(*_container, target, ScrollSeconds).OnComplete({this, &StoreWindow::OnScrolled});
    }
}

void StoreWindow::OnScrolled() {
    // The list is emptied before the calls, so a callback may ask for another scroll: its own
    // callback joins a fresh list, not the one being walked.
    for (const Callback<>& callback : std::exchange(_afterScroll, {}))
        callback();
}

void StoreWindow::OnSwipe(Vec2 direction) {
    const BaseWindow* waiting = _windows->GetBaseWindow<WaitingWindow>();
    if (direction.X == 0 || !_currentSelectedButton || (waiting && waiting->IsActive()))
        return;

    // Dragging to the right brings back the previous tab, dragging to the left the next one.
    const int step = direction.X > 0 ? -1 : 1;
    const auto exists = [&](int index) { return index >= 0 && index < std::ssize(_navButtons); };
    int index = _currentSelectedButton->GetIndex() + step;
    while (exists(index) && !IsShown(_navButtons[index]))
        index += step;

    // Running off either end leads to the first shown button. With buttons 0, 1 and 2 and 1
    // hidden, a left swipe goes from 0 to 2 and another back to 0; a right swipe at 0 finds 0
    // itself and does nothing.
    const WindowNavigationButton* next = exists(index) ? _navButtons[index].Get() : FindFirstShownNavButton();
    if (next && next != _currentSelectedButton.Get())
        FocusOnGroup(next->GetType());
}

void StoreWindow::OnTabEmptied(GameParamType type) {
    WindowNavigationButton* button = FindNavButton(type);
    // An empty tab says so at every redraw.
    if (!button || !IsShown(button))
        return;
    // Hidden before the search below, which would otherwise find this same button if it came
    // first.
    button->SetActive(false);
    // An opening window selects its first tab anyway, and must keep the focus that was asked of it.
    if (const WindowNavigationButton* first = FindFirstShownNavButton(); first && _opened)
        FocusOnGroup(first->GetType());
}

} // namespace tillside
