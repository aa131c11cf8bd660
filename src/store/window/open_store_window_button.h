#pragma once

#include "core/vocabulary/game_param_type.h"
#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class WindowsSystem;

// Closes every window and opens the store, at a tab unless that is None.
void OpenStoreAt(WindowsSystem& windows, GameParamType tab);

// Makes a button lead to the store.
class OpenStoreWindowButton final : public BaseUIView {
public:
    OpenStoreWindowButton();

    // In place of opening the store.
    void SetCallback(Callback<> callback) { _button->SetCallback(std::move(callback)); }
    void Redraw();
    void OpenStore();

    FIELDS(BaseUIView, _button, _storeTab, _available)

private:
    void OnCreated() override;

    Inject<WindowsSystem> _windows{this};
    Handle<BaseButton> _button;
    GameParamType _storeTab = GameParamType::None;
    bool _available = true;
};

} // namespace tillside
