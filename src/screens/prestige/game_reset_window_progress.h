#pragma once

#include "engine/canvas/slider.h"
#include "engine/container/inject.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class GameBalanceConfigs;
class GameResetSystem;

// One run on the strip of prestige resets.
class GameResetWindowProgressPointView final : public BaseUIView {
public:
    int GetLevelId() const { return _levelId; }
    void SetId(int run);

    void FillCompletedColor() { Fill(_completedColor, 1); }
    void FillBaseColor() { Fill(_baseColor, 1); }
    void FillBossColor() { Fill(_bossColor, _bigScale); }
    void FillCurrentColor() { Fill(_currentColor, _bigScale); }
    void FillCurrentColorWithAnimation();

    FIELDS(BaseUIView, _completedColor, _baseColor, _bossColor, _currentColor, _bigScale)

private:
    void Fill(Color color, float scale);

    Ref<Image> _disc{this, "."};
    Ref<Text> _number{this, "Run"};
    Color _completedColor;
    Color _baseColor;
    Color _bossColor;
    Color _currentColor;
    float _bigScale = 1.1f;
    int _levelId = 0;
};

// The strip of runs. It fills up to its middle, and from then on the numbers move instead.
class GameResetWindowProgress final : public BaseUIView {
public:
    GameResetWindowProgress();

    void Redraw();
    // For developers: counts one more reset.
    void DebugComplete();

private:
    void DrawPoint(GameResetWindowProgressPointView& point, int currentRun) const;

    Inject<GameResetSystem> _resetSystem{this};
    Inject<GameBalanceConfigs> _balance{this};

    Ref<Slider> _fill{this, "Line"};
    Refs<GameResetWindowProgressPointView> _points{this, "."};
};

} // namespace tillside
