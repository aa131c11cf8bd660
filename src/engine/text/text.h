#pragma once

#include "engine/base/align.h"
#include "engine/graphics/graphic.h"
#include "engine/text/font.h"

namespace tillside {

class Paragraph;

// How large a text's letters land on the screen, at rest: pixels per unit of the node, and whether on whole pixels.
struct LetterScale {
    float PixelsPerUnit = 0;
    bool OnPixels = false;
};

// UTF-8 text in the node's rectangle. It shrinks to fit, and is shaped again only when it changes.
//
// Tags, which need not be closed: <sprite name=X>, <alpha=#65>, <color=#RRGGBB>, <color=yellow>, </color>, <size=85>.
class Text : public Graphic {
public:
    static constexpr int AllGlyphs = -1;

    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void SetFontSize(float size);
    // Off, tags are shown as they are written: for what players type.
    void SetTagsEnabled(bool enabled);

    // For a typewriter. Tags don't count; spaces and inline sprites do.
    int GetGlyphCount();
    int GetVisibleGlyphs() const { return _visibleGlyphs; }
    void SetVisibleGlyphs(int count);

    // The size at which it is drawn after shrinking.
    float GetFittedFontSize();
    // Where a caret stands after so many glyphs, in the node's coordinates.
    float GetCaretX(int glyphsBefore);

    void Draw(DrawList& list, const Paint& paint) override;
    bool KeepsItsLook() const override { return true; }
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;

    FIELDS(Graphic, _text, _font, _fontSize, _align, _wrap, _outline, _outlineColor, _tags)

private:
    void Invalidate();
    Paragraph& Shaped();
    const Paragraph& Arranged();

    std::string _text;
    Font _font = Font::Black;
    float _fontSize = 48;
    Align _align = Align::Center;
    bool _wrap = false;
    // How far it reaches out from the letters, in the units of the font size.
    float _outline = 0;
    Color _outlineColor = Color::Black();
    bool _tags = true;
    int _visibleGlyphs = AllGlyphs;

    std::unique_ptr<Paragraph> _paragraph;
    // Layouts ask for it many times in a pass.
    std::optional<float> _preferredWidth;
    std::optional<Rect> _arrangedIn;
    float _shrink = 1;
    // Counts the arrangements, so that one text that stands still is told from another.
    uint32_t _arrangement = 0;

    // All of its own that its drawing depends on, as it was when its output was kept.
    struct Look {
        Paint Painted;
        Color Fill;
        Color OutlineFill;
        float Outline = 0;
        size_t Glyphs = 0;
        uint32_t Arrangement = 0;

        bool operator==(const Look&) const = default;
    };
    // Letters that stand still are sent again as they were.
    KeptDrawing<Look> _kept;
    // The last frame in which it was drawn whole.
    DrawList::Shown _shown;
    // Where it was last drawn all from its own rasters, which the atlas may still hold for a letter whose raster at a
    // new size or place is on its way.
    std::optional<LetterScale> _drawnAt;
};

} // namespace tillside
