#pragma once

#include "engine/base/task.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameResources;
class SecondaryUpgradesSystem;
class TextMessageFactory;
struct SecondaryUpgradeConfig;

// Tells what a secondary upgrade gives, and sells its next level. It is opened with a const SecondaryUpgradeConfig*.
class SecondaryUpgradesInfoWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    SecondaryUpgradesInfoWindow();

    void Init() override;
    void Open(const WindowParams& params) override;
    BaseButton* GetTutorialButton(int) override { return _actionButton; }

    FIELDS(BaseWindow, _bonusValueColor, _levelValueColor)

private:
    void Redraw();
    void RedrawBonus(int level);
    // The button is off until the newest of these has its answer.
    Task<> RedrawAvailability();
    void OnBuyPressed() { Buy(_config); }
    Task<> Buy(const SecondaryUpgradeConfig* config);

    Inject<GameResources> _resources{this};
    Inject<SecondaryUpgradesSystem> _upgrades{this};
    Inject<TextMessageFactory> _messages{this};

    Ref<Text> _nameText{this, "Title"};
    Ref<Text> _descriptionText{this, "Description"};
    Ref<Text> _bonusText{this, "Bonus"};
    Ref<Text> _levelText{this, "Level"};
    Ref<Text> _actionText{this, "Action"};
    Ref<Image> _icon{this, "Picture"};
    Ref<BaseButton> _actionButton{this, "Buy"};
    std::string _bonusValueColor;
    std::string _levelValueColor = "<color=#FFBA00>";

    const SecondaryUpgradeConfig* _config = nullptr;
    // What it asks for the next level.
    double _hardPrice = 0;
    int _latestRedraw = 0;
};

} // namespace tillside
