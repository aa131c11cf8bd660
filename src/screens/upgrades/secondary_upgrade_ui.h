#pragma once

#include "core/vocabulary/game_param_type.h"
#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class GameFlags;
class ICurrencySystem;
class GameParamFactory;
class LocalizedText;
class SecondaryUpgradesSystem;
struct SecondaryUpgradeConfig;

// The tile of one secondary upgrade: its level, and the price of the next. It is grey until the first is bought.
class SecondaryUpgradeUi final : public UiView {
public:
    SecondaryUpgradeUi();

    Event<SecondaryUpgradeUi&> OnUpgradeClick;

    void Init() override;
    void SetData(const SecondaryUpgradeConfig& config, Sprite sprite);
    void UpdateView();

    GameParamType GetType() const { return _type; }
    // Null until it has been given a row.
    const SecondaryUpgradeConfig* GetConfig() const { return _config; }
    BaseButton& GetButton() const { return *_button; }

    FIELDS(UiView, _type, _freeInTutorial)

private:
    int GetLevel() const;
    void SetActivity(bool isActive);

    Inject<SecondaryUpgradesSystem> _upgrades{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameFlags> _flags{this};
    Inject<ICurrencySystem> _currencies{this};

    Ref<BaseButton> _button{this, "Open"};
    Ref<LocalizedText> _nameText{this, "Name"};
    Ref<Image> _image{this, "Picture"};
    Refs<Image> _coloredGraphics{this, "Tile"};
    Ref<Node> _levelContainer{this, "LevelMark"};
    Ref<Text> _levelText{this, "Level"};

    GameParamType _type = GameParamType::None;
    bool _freeInTutorial = false;
    const SecondaryUpgradeConfig* _config = nullptr;
};

} // namespace tillside
