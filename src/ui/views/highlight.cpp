/*
 * Replaces the marks in a text with colour tags, or with nothing.
 */
#include "ui/views/highlight.h"

#include "engine/base/strings.h"

namespace tillside {

std::string Highlight(std::string text, std::string_view color, HighlightMarks marks) {
    // The tag brings its own '#', so one is dropped here and both ways of writing a colour give
    // the same tag.
    if (color.starts_with('#'))
        color.remove_prefix(1);
    const std::string colorTag = "<color=#" + std::string(color) + ">";
    return ReplaceAll(ReplaceAll(std::move(text), marks.Open, colorTag), marks.Close, "</color>");
}

std::string WithoutHighlight(std::string text, HighlightMarks marks) {
    return ReplaceAll(ReplaceAll(std::move(text), marks.Open, ""), marks.Close, "");
}

} // namespace tillside
