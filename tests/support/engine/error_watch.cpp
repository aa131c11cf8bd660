/*
 * Compares each logged error with the expected texts as it comes, and looks for unmet expectations
 * at the end.
 */
#include "support/engine/error_watch.h"

#include <gtest/gtest.h>

namespace tillside {

// `_capture` is declared last, so the list exists before a line can arrive.
ErrorWatch::ErrorWatch() : _capture([this](LogLevel level, std::string_view line) { OnLine(level, line); }) {}

ErrorWatch::~ErrorWatch() {
    for (const Expected& expected : _expected)
        EXPECT_TRUE(expected.Seen) << "No error was logged with: " << expected.Part;
}

void ErrorWatch::Expect(std::string part) {
    _expected.push_back({std::move(part)});
}

void ErrorWatch::OnLine(LogLevel level, std::string_view line) {
    if (level != LogLevel::Error)
        return;
    bool wasExpected = false;
    // The loop doesn't stop at a match, since one line may meet several expectations.
    for (Expected& expected : _expected) {
        if (line.find(expected.Part) != std::string_view::npos)
            wasExpected = expected.Seen = true;
    }
    if (!wasExpected)
        ADD_FAILURE() << "An error was logged: " << line;
}

} // namespace tillside
