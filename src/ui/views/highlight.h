#pragma once

#include <string>
#include <string_view>

namespace tillside {

// The marks that a text puts around the words to stand out.
struct HighlightMarks {
    std::string_view Open = "%1";
    std::string_view Close = "%2";
};

constexpr std::string_view DefaultHighlightColor = "139AFF";

// The colour is "rrggbb" or "#rrggbb".
std::string Highlight(std::string text, std::string_view color, HighlightMarks marks = {});
std::string WithoutHighlight(std::string text, HighlightMarks marks = {});

} // namespace tillside
