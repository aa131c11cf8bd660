#pragma once

#include "engine/base/log.h"

#include <string>
#include <vector>

namespace tillside {

// Keeps the log off the console, and fails the running test for each error that was not expected.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    // From now on errors that contain this text are fine, and the test fails unless one comes.
    void Expect(std::string part);

private:
    struct Expected {
        std::string Part;
        bool Seen = false;
    };

    void OnLine(LogLevel level, std::string_view line);

    std::vector<Expected> _expected;
    LogCapture _capture;
};

} // namespace tillside
