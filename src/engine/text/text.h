#pragma once

#include "engine/base/align.h"
#include "engine/graphics/graphic.h"

namespace tillside {

ENUM(Font, Black, Bold, Title);

// UTF-8 text in the node's rectangle. It shrinks to fit, and is shaped again only when it changes.
//
// Tags, which need not be closed: <sprite name=X>, <alpha=#65>, <color=#RRGGBB>, <color=yellow>, </color>, <size=85>.
class Text : public Graphic {
public:
    static constexpr int AllGlyphs = -1;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void SetFontSize(float size);
    // Off, tags are shown as they are written: for what players type.
    void SetTagsEnabled(bool enabled);

    // For a typewriter. Tags don't count; spaces and inline sprites do.
    int GetGlyphCount();
    int GetVisibleGlyphs() const;
    void SetVisibleGlyphs(int count);

    // The size at which it is drawn after shrinking.
    float GetFittedFontSize();

    void Draw(DrawList& list, const Paint& paint) override;
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;

    FIELDS(Graphic, _text, _font, _fontSize, _align, _wrap, _outline, _outlineColor, _tags)

private:
    std::string _text;
    Font _font = Font::Black;
    float _fontSize = 48;
    Align _align = Align::Center;
    bool _wrap = false;
    float _outline = 0;
    Color _outlineColor = Color::Black();
    bool _tags = true;
};

} // namespace tillside
