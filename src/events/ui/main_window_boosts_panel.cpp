/*
 * Shows HUD timers for boosts that are running. The panel collects the boost views below its node
 * in InitGameLogic and starts them in InitSceneObjects, so the first has to run before the second.
 * From then on each view is driven by its boost's events: a play shows it, updates rewrite the
 * time, and a finish hides it.
 */
#include "events/ui/main_window_boosts_panel.h"

#include "core/text/pretty_print.h"
#include "economy/boosts/boost.h"
#include "economy/boosts/boost_system.h"
#include "engine/text/text.h"

namespace tillside {

REGISTER_COMPONENT(MainWindowBoost);
REGISTER_COMPONENT(MainWindowBoostsPanel);

MainWindowBoost::MainWindowBoost() = default;

void MainWindowBoost::InitBoost() {
    _boost = _boosts->GetBoostById(_boostId);
    if (!_boost)
        return;
    // This one is never removed here, because a hidden view still has to hear the next play.
    _boost->PlayEvent.Add(this, &MainWindowBoost::OnBoostStarted);
    // The boost may already be running by now, and its play won't be raised again for this
    // listener, so the state is read once.
    if (_boost->IsActive())
        Show();
    else
        Hide();
}

// Each play follows the boost once more, and each finish lets go of one following, so that a boost played again
// while it runs is followed until it ends.
void MainWindowBoost::Show() {
    _boost->FinishedEvent.Add(this, &MainWindowBoost::OnBoostFinished);
    _boost->UpdateEvent.Add(this, &MainWindowBoost::OnBoostUpdated);
    GetNode().SetActive(true);
}

void MainWindowBoost::Hide() {
    GetNode().SetActive(false);
}

void MainWindowBoost::OnBoostStarted() {
    Show();
}

void MainWindowBoost::OnBoostUpdated(Boost& boost) {
    _timeText->SetText(PrettyPrint::ToTimeStr(boost.GetLeftDuration(),
                                              {.MaxValuesCount = 3, .PrintZeros = true, .PrintSuffix = true}));
}

void MainWindowBoost::OnBoostFinished() {
    _boost->FinishedEvent.Remove(this, &MainWindowBoost::OnBoostFinished);
    _boost->UpdateEvent.Remove(this, &MainWindowBoost::OnBoostUpdated);
    Hide();
}

MainWindowBoostsPanel::MainWindowBoostsPanel() = default;

void MainWindowBoostsPanel::InitGameLogic() {
    _items = GetNode().FindAllBelow<MainWindowBoost>();
}

void MainWindowBoostsPanel::InitSceneObjects() {
    for (MainWindowBoost* item : _items)
        item->InitBoost();
}

} // namespace tillside
