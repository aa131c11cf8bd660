#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/text/text.h"
#include "ui/views/base_ui_view.h"
#include "world/views/anchors.h"
#include "world/views/view_factory.h"

namespace tillside {

// A line of speech that follows a character for a few seconds.
class CharacterTextBubbleView final : public BaseUIView {
public:
    // The text is shown as it is, untranslated.
    void Init(std::string_view text, Node& target, Callback<> onHide);
    void Tick();
    void Hide() { _callback(); }
    void Clear();

private:
    Ref<Node> _textContainer{this, "TextContainer"};
    Ref<Node> _textBg{this, "Background"};
    Ref<Text> _text{this, "Text"};
    Handle<Node> _target;
    Handle<ViewAnchor> _anchor;
    Callback<> _callback;
};

class CharacterTextBubbleFactory final : public WorldViewFactory<CharacterTextBubbleView>, public ITickableSystem {
public:
    CharacterTextBubbleView& Spawn(std::string_view text, Node& target);

    void Tick(float deltaTime) override;
};

} // namespace tillside
