#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class Boost;
class IBoostSystem;
class Text;

// One timed boost on the HUD, seen only while it runs, with the time it has left.
class MainWindowBoost final : public BaseUIView {
public:
    MainWindowBoost();

    // Follows the boost of its id; without one it keeps the look that the scene gave it.
    void InitBoost();

    FIELDS(BaseUIView, _boostId)

private:
    void Show();
    void Hide();
    void OnBoostStarted();
    void OnBoostUpdated(Boost& boost);
    void OnBoostFinished();

    Inject<IBoostSystem> _boosts{this};
    Ref<Text> _timeText{this, "Time"};
    int _boostId = 0;
    Handle<Boost> _boost;
};

// The HUD's list of the level's timed boosts that are running.
class MainWindowBoostsPanel final : public BaseUIView, public IInitGameLogic, public IInitSceneObjects {
public:
    MainWindowBoostsPanel();

    void InitGameLogic() override;
    void InitSceneObjects() override;

private:
    std::vector<MainWindowBoost*> _items;
};

} // namespace tillside
