#pragma once

#include "core/vocabulary/game_param_type.h"
#include "engine/container/inject.h"
#include "engine/tween/tween.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class GameFlags;

// A button that leads to one group of the store. Selected, it widens and shows its node "Active" in place of
// "Inactive". Its name is its label.
class WindowNavigationButton : public BaseButton {
public:
    WindowNavigationButton();

    Event<GameParamType> OnPressed;

    void Init(int index) { _index = index; }
    int GetIndex() const { return _index; }
    GameParamType GetType() const { return _type; }

    void ChangeButtonSelection(bool selected);
    void UpdateLocalization();

    FIELDS(BaseButton, _type, _nameToken, _activeContainerWidth)

protected:
    void OnCreated() override;
    void OnClick() override;

private:
    Inject<GameFlags> _flags{this};
    Ref<Node> _activeContainer{this, "Active"};
    Ref<Node> _inactiveContainer{this, "Inactive"};
    GameParamType _type = GameParamType::None;
    std::string _nameToken;
    float _activeContainerWidth = 0;

    float _restingWidth = 0;
    int _index = 0;
    Tween _selectTween;
    bool _selected = false;
};

} // namespace tillside
