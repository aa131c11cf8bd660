#pragma once

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "ui/views/base_ui_view.h"
#include "world/views/view_factory.h"

namespace tillside {

// A text that rises over something in the world and fades.
class WorldTextView final : public BaseUIView {
public:
    void Init(std::string_view text, const Node& target, Callback<> onFinished);
    void Show(std::string_view value) { _text->SetText(value); }
    void Clear() { _tween.Kill(); }

    FIELDS(BaseUIView, _offsetY, _time)

private:
    Ref<Text> _text{this, "Text"};
    // How far it rises, in world units, and in how many seconds.
    float _offsetY = 1;
    float _time = 1;
    Tween _tween;
};

// Its texts return by themselves.
class WorldTextFactory final : public WorldViewFactory<WorldTextView> {
public:
    void SpawnText(std::string_view text, const Node& target);
};

} // namespace tillside
