#pragma once

#include "engine/base/event.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

// One toast: it rises, stays for two seconds, and fades away upwards.
class TextMessageUI final : public BaseUIView {
public:
    // The distance between toasts, which is also how far each rises.
    static constexpr float Step = 120;

    Event<TextMessageUI&> OnFinished;

    // Starts it from its parent's origin.
    void SetConfig(std::string_view text);
    // Makes room for a newer one.
    void Move(float height);

    FIELDS(BaseUIView, _defaultBackColor, _defaultTextColor)

private:
    void RiseTo(float height, float seconds);
    void Hide();
    void OnCompleted();

    Ref<Text> _text{this, "Message"};
    Ref<Image> _back{this, "Back"};
    Ref<CanvasGroup> _group{this, "."};
    Color _defaultBackColor = Color::Black();
    Color _defaultTextColor;

    Tween _moveTween;
    Tween _visibleTween;
    bool _leaving = false;
};

} // namespace tillside
