/*
 * Lays out and draws text in a running engine and checks it by glyph counts, by measured sizes and
 * by the pixels of a drawn picture. ShowText builds a canvas with a single text, and MeasureInk
 * draws a frame and finds the rectangle of what is lit, which a test can hold against the node's
 * own box. The tests of the markup parser and the UTF-8 decoder look at what those return and draw
 * nothing.
 */
#include "engine/graphics/display.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "support/engine/engine_test.h"

#include <functional>

namespace tillside {
namespace {

class Label : public EngineTest {
protected:
    // The attributes are pasted into the scene's markup, but the text goes in through SetText, so
    // its tags, ampersands and stray bytes need no escaping there.
    Text& ShowText(std::string_view attributes, std::string_view text) {
        Text& label = *Show(fmt::format("<Canvas><Text {}/></Canvas>", attributes)).FindBelow<Text>();
        label.SetText(text);
        return label;
    }

    // The rectangle around all that is not black.
    Rect MeasureInk() {
        engine.Draw();
        const Bitmap picture = engine.GetDisplay().ReadPicture();
        // Starts inside out, Min at the far corner and Max at zero, so the first lit pixel sets
        // both. A wholly black picture leaves it that way, which is why IsEmpty is asked before
        // the corners are trusted.
        Rect ink{picture.GetSize(), {}};
        for (int y = 0; y < picture.GetHeight(); ++y) {
            // Counts y from the bottom, as the world rectangle does that the ink is compared with:
            // in a picture 200 high, y 0 reads row 199.
            const Pixel* row = picture.Row(picture.GetHeight() - 1 - y);
            for (int x = 0, width = picture.GetWidth(); x < width; ++x) {
                if (row[x] == BlackPixel)
                    continue;
                const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
                ink.Min = {std::min(ink.Min.X, point.X), std::min(ink.Min.Y, point.Y)};
                ink.Max = {std::max(ink.Max.X, point.X), std::max(ink.Max.Y, point.Y)};
            }
        }
        return ink;
    }
};

TEST_F(Label, TagsAreNotCountedAndWhatIsNoTagIsShown) {
    // A sprite counts as one glyph, and so does a line break. A closing tag with nothing to close
    // is still swallowed, while a tag with an unknown colour is shown as typed, all 12 characters
    // of it. In the case with two opening brackets the first is text and the second begins a tag,
    // which leaves "<" and "x".
    const std::pair<std::string_view, int> cases[] = {{"<alpha=#65>OK", 2},
                                                      {"<sprite name=Soft> 5", 3},
                                                      {"<color=yellow>a</color></color>", 1},
                                                      {"<size=85>fi", 2},
                                                      {"1 < 2 > 0", 9},
                                                      {"<<color=#8dc534>x", 2},
                                                      {"<color=nope>", 12},
                                                      {"Ёж\n\xff", 4}};
    Text& label = ShowText("", "");
    for (const auto& [text, glyphs] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.GetGlyphCount(), glyphs) << text;
    }
    label.SetText("<size=85>");
    // Turning tags off must reach a text that is already set: the tag alone gave no glyphs, and
    // now its nine characters show.
    label.SetTagsEnabled(false);
    EXPECT_EQ(label.GetGlyphCount(), 9);
}

TEST(Utf8, WhatIsMalformedBecomesTheReplacementCharacter) {
    // A malformed sequence gives one replacement however many bytes it has, and decoding goes on
    // right behind it, as the last case shows. The letter there must not be a hex digit, or the
    // escape before it would take it in.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a\u00e9\u20ac\U0001F600", U"a\u00e9\u20ac\U0001F600"},
        {"\xff", U"\ufffd"},
        {"\xc3", U"\ufffd"},
        {"\xed\xa1\x9b", U"\ufffd"},     // half of a UTF-16 pair
        {"\xc0\xaf", U"\ufffd"},         // an overlong "/"
        {"\xf4\x90\x80\x80", U"\ufffd"}, // beyond Unicode
        {"\xf7\xbf\xbf\xbfx", U"\ufffdx"}};
    for (const auto& [text, characters] : cases)
        EXPECT_EQ(DecodeUtf8(text), characters) << text;
}

TEST_F(Label, ColoursNestAndDimmedTextStaysOpaque) {
    // Closing a colour returns to the one around it, so d is red again after the blue c. The a and
    // e have only the alpha tag, and come out as the plain white handed to Over.
    const auto spans = ParseMarkup("<alpha=#65>a<color=#FF0000>b<color=blue>c</color>d</color>e");
    const Color red = Color::FromRgb(0xff0000);
    std::vector<Color> fills;
    for (const TextSpan& span : spans)
        fills.push_back(span.Style.Over(Color::White()));
    EXPECT_EQ(fills, (std::vector{Color::White(), red, Color::FromRgb(0x0000ff), red, Color::White()}));
}

TEST_F(Label, ItShrinksOrWrapsAndNeverLeavesItsRectangle) {
    for (const std::string_view wrap : {"false", "true"}) {
        // One text has spaces to wrap at, one is a single long word, and one has its own line
        // breaks with a last line far larger than the rest.
        for (const std::string_view text : {"Съешь ещё этих мягких французских булок, да выпей чаю",
                                            "Donaudampfschifffahrtsgesellschaftskapitän", "a\nb\nc\nd\n<size=200>e"}) {
            Text& label = ShowText(
                fmt::format("size='400 200' fontSize='80' outline='8' outlineColor='#ff0000' wrap='{}'", wrap), text);
            // The outline is red, not black, so it counts as ink and must stay inside the box too.
            const Rect ink = MeasureInk();
            const Rect box = label.GetNode().GetWorldRect();
            EXPECT_TRUE(!ink.IsEmpty() && box.Contains(ink.Min) && box.Contains(ink.Max)) << text << wrap;
            // Keeps the check above from being met by shrinking to almost nothing. Wrapped text
            // can use the height for several lines, so more of its 80 must be left.
            EXPECT_GT(label.GetFittedFontSize(), wrap == "true" ? 20 : 10) << text;
            // MeasureInk looks at the whole picture, so this label has to be gone before the next
            // one is measured.
            label.SetActive(false);
        }
    }
}

TEST_F(Label, ItsPreferredSizeNeedsNoShrinking) {
    Text& label = ShowText("size='300 10' wrap='true' outline='5'", "One more pair of hands for <sprite name=soft>12K");
    // The node is only 10 high, so the answer has to come from the wrapped lines and not from the
    // box: more than 144.
    EXPECT_GT(label.GetPreferredHeight(), 3 * 48);
    label.GetNode().SetSize({300, label.GetPreferredHeight()});
    EXPECT_EQ(label.GetFittedFontSize(), 48);
    // The preferred width is read before SetSize changes the node. A height of 70 has no room for
    // two lines of 48, so a width slightly too small would show as a smaller font.
    label.GetNode().SetSize({label.GetPreferredWidth(), 70});
    EXPECT_EQ(label.GetFittedFontSize(), 48);
}

// Runs are shaped once and kept for a while; one that comes back after many others must measure as it did.
TEST_F(Label, ARunShowsTheSameAfterManyOthers) {
    Text& label = ShowText("", "Level 12");
    const float width = label.GetPreferredWidth();
    for (int count = 0; count < 1000; ++count) {
        label.SetText(fmt::format("Level {}", count));
        ASSERT_GT(label.GetPreferredWidth(), 0) << count;
        label.SetText(count % 2 ? "Level 12" : "Level 1");
        // The result is dropped; asking is what has the repeated run measured among the many.
        label.GetPreferredWidth();
    }
    label.SetText("Level 12");
    EXPECT_EQ(label.GetPreferredWidth(), width);
    EXPECT_EQ(label.GetGlyphCount(), 8);
    // A wider text must still measure wider, so the equal widths above can't come from a value
    // that is stuck.
    label.SetText("Wide Wide Wide");
    EXPECT_GT(label.GetPreferredWidth(), width);
}

TEST_F(Label, ATypewriterRevealsGlyphsWhereTheyWillStand) {
    Text& label = ShowText("size='600 100'", "HHHH");
    const Rect whole = MeasureInk();
    label.SetVisibleGlyphs(2);
    const Rect half = MeasureInk();
    EXPECT_EQ(half.Min, whole.Min);
    // Four equal letters put the end of the second near the middle; the 4 allows for the gap
    // between letters. Were the two centred anew, the left edge checked above would have moved.
    EXPECT_NEAR(half.Max.X, whole.Center().X, 4);
}

TEST_F(Label, AStillTextIsDrawnAgainAsItWasUntilWhatMakesItChanges) {
    // Each change is made after the text has been drawn and kept, and must then look as the same change does when it is
    // made before the text is first drawn.
    constexpr std::string_view Scene =
        "<Canvas><ClipMask name='Clip' size='700 300'><Text name='Label' size='600 120' fontSize='70' outline='8' "
        "outlineColor='#0000ff' color='#ffff00' text='Tills &amp; &lt;sprite name=soft&gt; 12K'/></ClipMask></Canvas>";
    struct Case {
        std::string_view Change;
        std::function<void(Text&)> Make;
    };
    // The last case leaves the text alone and narrows the mask around it from 700 to 200, so a
    // kept drawing has to answer to its clip as well.
    const Case cases[] = {
        {"retyped", [](Text& label) { label.SetText("Tills & <sprite name=soft> 13K"); }},
        {"recoloured", [](Text& label) { label.SetColor({0, 1, 0, 1}); }},
        {"faded", [](Text& label) { label.SetAlpha(0.5f); }},
        {"moved", [](Text& label) { label.GetNode().SetAnchoredPosition({7, -3}); }},
        {"narrowed", [](Text& label) { label.GetNode().SetSize({300, 120}); }},
        {"grown", [](Text& label) { label.SetFontSize(90); }},
        {"typed out less", [](Text& label) { label.SetVisibleGlyphs(5); }},
        {"clipped closer", [](Text&) { Find("Clip").SetSize({200, 300}); }},
    };
    for (const auto& [change, make] : cases) {
        Node& kept = Show(Scene);
        DrawSettled();
        make(Find<Text>("Label"));
        engine.Step(1.0f / 60);
        const auto changed = DrawSettled();
        // Hidden before the second copy is shown, or both would be drawn into the picture that is
        // compared.
        kept.SetActive(false);
        Node& anew = Show(Scene);
        make(Find<Text>("Label"));
        EXPECT_TRUE(changed == DrawSettled()) << change;
        anew.SetActive(false);
    }
}

TEST_F(Label, AnUnknownInlineSpriteIsAnError) {
    // Has to be announced before the text that causes the error is shown.
    errors.Expect("no_such_icon");
    // The tag is neither a sprite nor shown as typed, unlike a bad colour, so only the 5 counts.
    EXPECT_EQ(ShowText("", "<sprite name=no_such_icon>5").GetGlyphCount(), 1);
}

} // namespace
} // namespace tillside
