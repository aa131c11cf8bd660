/*
 * Runs a window from setup through opening to closing. Init gathers its animations and tabs; Open
 * and Close then either finish at once, when there are no animations, or leave it to each
 * animation to call OnOpened or OnClosed at its end. CanOpen stores the parameters, so it comes
 * before Open, which does not read its own argument. Selecting a tab goes through the window, so
 * that its other tabs are deselected in the same pass.
 */
#include "ui/windows/base_window.h"

#include "core/loading/level_system.h"
#include "core/media/sound_events.h"
#include "core/state/game_system.h"
#include "ui/tabs/window_tab_view.h"
#include "ui/windows/window_animations.h"
#include "ui/windows/window_back.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(BaseWindow);

BaseWindow::BaseWindow() = default;

void BaseWindow::Init() {
    _state = WindowState::Closed;
    // Has to come before the window is switched off below, because the search takes in active
    // nodes only.
    if (!_ignoreAnimations)
        CollectAnimations();
    _windowRect = GetNode().FindChild("Window");
    WireCloseButton();
    if (!_ignoreInitClose)
        SetActive(false);
    for (WindowTabView* tab : GetNode().FindAllBelow<WindowTabView>()) {
        _tabs.emplace_back(tab);
        tab->Init(*this);
    }
    _inited = true;
}

void BaseWindow::CollectAnimations() {
    for (BaseUIAnimation* animation : GetNode().FindAllBelow<BaseUIAnimation>(Search::ActiveOnly)) {
        if (!animation->IgnoreOnStart())
            _windowAnimations.emplace_back(animation);
    }
    if (_windowAnimations.empty())
        AdoptSceneAnimation();
    // Runs after the adoption, so that an adopted animation is set up as well.
    for (BaseUIAnimation* animation : _windowAnimations)
        animation->Init();
}

// A window that brings no animation of its own opens like the others of its scene.
void BaseWindow::AdoptSceneAnimation() {
    // The level system is optional. Without it, a scene root or an active model to copy, the list
    // stays empty and the window opens at once.
    const Node* sceneRoot = _levelSystem ? _levelSystem->GetSceneRoot() : nullptr;
    if (const auto* model = sceneRoot ? sceneRoot->FindBelow<ScaleGuiAnim>(Search::ActiveOnly) : nullptr)
        _windowAnimations.emplace_back(&GetNode().Add<ScaleGuiAnim>().CopyFrom(*model));
}

void BaseWindow::WireCloseButton() {
    _closeButton = GetNode().FindBelow<CloseWindowButton>();
    if (!_closeButton)
        return;
    _closeButton->SetCallback({this, &BaseWindow::Close});
    // The back is given the close button to work with, so it is set up only in a window that has
    // one.
    if (auto* back = GetNode().FindBelow<WindowBack>())
        back->Init(*_closeButton);
}

void BaseWindow::UpdateLocalization() {
    for (WindowTabView* tab : _tabs)
        tab->UpdateLocalization();
}

bool BaseWindow::CanOpen(const WindowParams& params) {
    _params = params;
    return true;
}

void BaseWindow::Open(const WindowParams&) {
    Show();
    if (_windowAnimations.empty()) {
        OnOpened();
    } else {
        _state = WindowState::PlayingAnim;
        for (BaseUIAnimation* animation : _windowAnimations)
            animation->PlayOpenAnimation(_windowRect, {this, &BaseWindow::OnOpened});
    }
    PlaySound(_openSoundType);
}

void BaseWindow::ForceOpen(const WindowParams&) {
    Show();
    OnOpened();
}

void BaseWindow::Show() {
    _state = WindowState::Opened;
    _closing = false;
    // Each opening starts at the first tab, chosen before the window becomes active so that the
    // previous choice does not flash up.
    if (!_tabs.empty())
        SelectTab(*_tabs.front());
    SetActive(true);
}

void BaseWindow::OnOpened() {
    Opened(*this);
}

void BaseWindow::Close() {
    if (_windowAnimations.empty()) {
        OnClosed();
    } else {
        // Set before the animations start, so that an OnClosed that comes at once still leaves the
        // state at Closed.
        _state = WindowState::PlayingAnim;
        _closing = true;
        for (BaseUIAnimation* animation : _windowAnimations)
            animation->PlayCloseAnimation(_windowRect, {this, &BaseWindow::OnClosed});
    }
    PlaySound(_closeSoundType);
    // Without animations, listeners of Closed have already run and could still read the
    // parameters; an animation that ends later finds them empty.
    _params = {};
}

void BaseWindow::ForceClose() {
    Hide();
}

void BaseWindow::OnClosed() {
    Hide();
}

void BaseWindow::Hide() {
    SetActive(false);
    _state = WindowState::Closed;
    _closing = false;
    // Raised last, so that listeners find the window inactive and its state final, and may open it
    // again.
    Closed(*this);
}

void BaseWindow::SelectTab(WindowTabType type) {
    // Tabs that share the type are all selected, and a type that no tab has deselects them all.
    for (WindowTabView* tab : _tabs)
        tab->Select(tab->GetType() == type);
}

void BaseWindow::SelectTab(WindowTabView& selected) {
    // A tab of another window would match nothing in the loop below and leave this window with no
    // tab selected.
    if (std::find(_tabs.begin(), _tabs.end(), &selected) == _tabs.end())
        return;
    for (WindowTabView* tab : _tabs)
        tab->Select(tab == &selected);
}

WindowTabType BaseWindow::SelectedTab() const {
    // If several tabs are selected, the first in the list decides.
    for (const WindowTabView* tab : _tabs) {
        if (tab->IsSelected())
            return tab->GetType();
    }
    return WindowTabType::None;
}

BaseButton* BaseWindow::GetCloseButton() const {
    return _closeButton;
}

void BaseWindow::PlayOpenAnimation(Callback<> onDone) {
    if (IsOpened())
        return;
    // The callbacks outlive this call, so they share one counter on the heap. With three
    // animations it goes from 3 to 0, and the third to end runs the callback.
    const auto remaining = std::make_shared<size_t>(_windowAnimations.size());
    const auto countDown = [remaining, onDone = std::move(onDone)] {
        if (--*remaining == 0)
            onDone();
    };
    for (BaseUIAnimation* animation : _windowAnimations)
        animation->PlayOpenAnimation(_windowRect, {this, countDown});
}

void BaseWindow::PlayCloseAnimation() {
    if (IsClosed())
        return;
    for (BaseUIAnimation* animation : _windowAnimations)
        animation->PlayCloseAnimation(_windowRect, {});
}

void BaseWindow::PlaySound(GameSoundType type) const {
    // Windows that open or close while the game is loading stay silent.
    if (!_ignoreSound && !_gameSystem->GameIsLoading())
        SoundEvents::Play(type);
}

WindowMatch BaseWindow::Match(WindowTag tag) {
    return {CastByTag(this, tag)};
}

} // namespace tillside
