#pragma once

#include "engine/container/inject.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class GameResources;

// A product in the management window, with or without a button that chooses it.
class TargetingProductUiItem final : public UiView {
public:
    TargetingProductUiItem();

    void Init() override;
    // It gets the product's id.
    void SetCallBack(Callback<int> onChosen) { _callBack = std::move(onChosen); }

    void Redraw(int productId, std::string_view itemName, std::string_view iconName);
    void RedrawButton(std::string_view text, bool isActive);

private:
    void OnButtonClick() { _callBack(_productId); }

    Inject<GameResources> _resources{this};
    Ref<Text> _itemNameText{this, "Name"};
    Ref<Image> _icon{this, "Picture"};
    OptionalRef<BaseButton> _button{this, "Select"};
    Callback<int> _callBack;
    int _productId = 0;
};

} // namespace tillside
