/*
 * Runs the opening of a box as a chain of timed steps, animation callbacks and taps, with
 * _openingState deciding what a tap means. Open leaves the box closed in Idle. A tap starts the
 * timers, and after them each card flies out, is presented, shrinks and hands over to the next
 * until ShowAllRewards lists them all. A tap cuts a presentation short, and the skip button jumps
 * straight to the list. Both go through CancelPendingSteps, so that no step of the old path runs
 * on after the new one has begun.
 */
#include "screens/boxes/box_opening_window.h"

#include "core/bus/app_event_provider.h"
#include "core/loading/level_policy.h"
#include "core/media/sound_events.h"
#include "core/resources/game_resources.h"
#include "core/state/game_flags.h"
#include "core/state/invoke_system.h"
#include "economy/ports/reward_windows.h"
#include "engine/canvas/layout.h"
#include "online/saves/save_system.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(BoxOpeningWindow);

namespace {

constexpr Seconds BurstDelay{1};
constexpr Seconds FirstCardDelay{1.5f};
constexpr Seconds CardTime{1};
constexpr Seconds PreciousCharacterTime{3};
// So that a double tap on the skip button doesn't close the window unread.
constexpr Seconds TapDelayAfterSkip{1};

constexpr size_t VisibleItemsCount = 9;
// What the frame effect was drawn for.
constexpr Vec2 DefaultCanvasSize{1370.366f, 2436.207f};

} // namespace

BoxOpeningWindow::BoxOpeningWindow() = default;

void BoxOpeningWindow::Init() {
    _tapButton->SetCallback({this, &BoxOpeningWindow::OnPressedTap});
    _skipButton->SetCallback({this, &BoxOpeningWindow::OnPressedSkip});
    BaseWindow::Init();
}

bool BoxOpeningWindow::CanOpen(const WindowParams& params) {
    return params.Find<BoxOpeningWindow>() && BaseWindow::CanOpen(params);
}

void BoxOpeningWindow::Open(const WindowParams& params) {
    BaseWindow::Open(params);
    // An earlier show may have left cards drawn or moved, so they are cleared before the new
    // rewards come in.
    ResetShow();
    CalculateFrameFxSize();
    const BoxOpeningParams& opening = *params.Find<BoxOpeningWindow>();
    _rewards = opening.Rewards;
    _box->ShowClosed(opening.Box);
    _openingState = OpeningState::Idle;
    _tapLabel->SetActive(true);
    ShowTapButton();
}

void BoxOpeningWindow::Close() {
    CancelPendingSteps();
    BaseWindow::Close();
}

// However the window went away, nothing of the show may go on.
void BoxOpeningWindow::OnDisable() {
    CancelPendingSteps();
    _openingState = OpeningState::None;
}

void BoxOpeningWindow::OnClosed() {
    ResetShow();
    BaseWindow::OnClosed();
    if (_flags->Has(GameFlag::TutorialRunning) && !_flags->Has(GameFlag::InventoryTutorialFinished))
        AppEventProvider::TriggerEvent(AppEventType::Tutorial, GameEvents::TutorialBoxRewardsObtained);
    if (_policy->SaveAfterBoxOpening) {
        _saves->Save();
        _saves->SaveToCloud();
    }
}

void BoxOpeningWindow::OnPressedTap() {
    switch (_openingState) {
    case OpeningState::Idle: OnBoxOpenClick(); break;
    case OpeningState::Presenting: OnRewardPresentFinished(); break;
    case OpeningState::End: Close(); break;
    // In Opening and AnimatingRewards a tap is ignored, so a card in flight can't be hurried.
    default: break;
    }
}

void BoxOpeningWindow::OnPressedSkip() {
    CancelPendingSteps();
    // SpawnReward draws one card at a time, so the slots of cards not reached yet must be filled
    // before the list is shown.
    for (size_t index = 0; index < _rewards.size(); ++index)
        DrawReward(index).ShowQualityParticle();
    ShowAllRewards();
    _tapButton->SetActive(false);
    InvokeSystem::StartInvoke({this, &BoxOpeningWindow::ShowTapButton}, TapDelayAfterSkip);
}

void BoxOpeningWindow::OnBoxOpenClick() {
    PlaySound(GameSoundType::ChestOpen);
    _openingState = OpeningState::Opening;
    _tapLabel->SetActive(false);
    _box->Open();
    // Both times count from the tap: the burst comes after 1 second and the first card after 1.5.
    InvokeSystem::StartInvoke({this, &BoxOpeningWindow::OnBoxOpening}, BurstDelay);
    InvokeSystem::StartInvoke({this, &BoxOpeningWindow::OnOpenBoxFinished}, FirstCardDelay);
}

void BoxOpeningWindow::OnBoxOpening() {
    SoundEvents::Play(GameSoundType::ChestOpen);
    _box->Burst();
}

void BoxOpeningWindow::OnOpenBoxFinished() {
    _box->Shine();
    _skipButton->SetActive(true);
    _openingState = OpeningState::AnimatingRewards;
    SpawnReward();
}

void BoxOpeningWindow::SpawnReward() {
    // An empty list of rewards comes here at once and goes straight to the summary.
    if (_currentReward >= _rewards.size()) {
        ShowAllRewards();
        ShowTapButton();
        return;
    }
    SoundEvents::Play(GameSoundType::BoxRewardSpawn);
    DrawReward(_currentReward).FlyOut(*_spawnPoint, *_presentPoint, {this, &BoxOpeningWindow::OnRewardPresentation});
    // This needs the slot drawn, as the card's quality is read from there.
    CheckForFrameEffectActivation();
}

void BoxOpeningWindow::OnRewardPresentation() {
    _openingState = OpeningState::Presenting;
    ShowTapButton();
    BoxOpeningWindowItemNew& item = GetCurrentItem();
    item.ShowQualityParticle();
    // A precious card shakes first, and its time to rest starts when the shake ends: 3 seconds for
    // a character, 1 for another reward. A plain card starts its 1 second right away.
    if (IsPrecious(item.GetQuality()))
        item.Shake({this, &BoxOpeningWindow::OnCardPresentationFinished});
    else
        OnCardPresentationFinished();
}

void BoxOpeningWindow::OnCardPresentationFinished() {
    InvokeSystem::StartInvoke({this, &BoxOpeningWindow::OnRewardPresentFinished},
                              IsPreciousCharacterShown() ? PreciousCharacterTime : CardTime);
}

void BoxOpeningWindow::OnRewardPresentFinished() {
    // Both the timer and a tap lead here. Were the timer left running after a tap at 0.4 seconds,
    // it would still fire at 1 second and could shrink the next card before its presentation.
    CancelPendingSteps();
    _frameEffect->SetActive(false);
    _tapButton->SetActive(false);
    _openingState = OpeningState::AnimatingRewards;
    GetCurrentItem().Shrink({this, &BoxOpeningWindow::OnRewardCardInStack});
}

void BoxOpeningWindow::OnRewardCardInStack() {
    ++_currentReward;
    SpawnReward();
}

void BoxOpeningWindow::ShowAllRewards() {
    _openingState = OpeningState::End;
    for (size_t index = 0; index < _rewards.size(); ++index)
        _items[index]->ShowSmallInList();
    FitListToRewards();
    _frameEffect->SetActive(false);
    _skipButton->SetActive(false);
    _tapLabel->SetActive(true);
    _title->SetActive(true);
}

void BoxOpeningWindow::ShowTapButton() {
    _tapButton->SetActive(true);
}

void BoxOpeningWindow::ResetShow() {
    // It has to come before the index goes back to 0, or the wrong card would be stopped.
    CancelPendingSteps();
    _currentReward = 0;
    for (BoxOpeningWindowItemNew* item : _items)
        item->Clear();
    _frameEffect->SetActive(false);
    _skipButton->SetActive(false);
    _title->SetActive(false);
    _listTouchArea->SetTakesHits(false);
}

void BoxOpeningWindow::CancelPendingSteps() {
    // Each step that is started with StartInvoke must stand in this list. Steps that wait for a
    // card's animation are ended by Stop, which drops the callback.
    for (const auto step : {&BoxOpeningWindow::OnBoxOpening, &BoxOpeningWindow::OnOpenBoxFinished,
                            &BoxOpeningWindow::OnRewardPresentFinished, &BoxOpeningWindow::ShowTapButton})
        InvokeSystem::CancelInvoke({this, step});
    // After the last card the index equals the number of rewards, so with 9 rewards and 9 slots
    // there is no current slot to stop.
    if (_currentReward < _items.size())
        GetCurrentItem().Stop();
}

void BoxOpeningWindow::CalculateFrameFxSize() {
    const Vec2 size = GetNode().GetSize();
    _frameEffect->SetScale({size.X / DefaultCanvasSize.X, size.Y / DefaultCanvasSize.Y, 0});
}

void BoxOpeningWindow::CheckForFrameEffectActivation() {
    if (!IsPreciousCharacterShown())
        return;
    if (const BoxCardQualityConfig* config = _resources->GetRareQualityConfig(GetCurrentItem().GetQuality())) {
        for (Particles* particles : _frameParticles)
            particles->SetColor(config->Color);
    }
    _frameEffect->SetActive(true);
}

// A few cards stand in the middle of the list's room; more than fit make it scroll.
void BoxOpeningWindow::FitListToRewards() {
    Node& list = _list->GetNode();
    Layout::RebuildNow(_list->GetContent());
    // In a room 1000 high, content of 300 gives a list of 300, and content of 1400 a list of 1000
    // that scrolls.
    const float height = std::min(_list->GetContent().GetSize().Y, list.GetParent()->GetSize().Y);
    list.SetSize({list.GetSize().X, height});
    _list->SetNormalizedPosition({0, 1});
    // Ten rewards or more let the list take touches; up to nine it leaves them to what is behind.
    _listTouchArea->SetTakesHits(_rewards.size() > VisibleItemsCount);
}

BoxOpeningWindowItemNew& BoxOpeningWindow::DrawReward(size_t index) {
    while (_items.size() <= index) {
        const Node& model = _items.front()->GetNode();
        _items.emplace_back(model.CloneUnder(*model.GetParent()).Get<BoxOpeningWindowItemNew>());
    }
    _items[index]->Draw(_rewards[index]);
    return *_items[index];
}

bool BoxOpeningWindow::IsPreciousCharacterShown() const {
    return _rewards[_currentReward].Type == GameParamType::CharacterCards && IsPrecious(GetCurrentItem().GetQuality());
}

} // namespace tillside
