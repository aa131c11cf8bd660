/*
 * Runs one import from the command line: messages go to stderr, and the exit code tells whether it
 * succeeded.
 */
#include "engine/base/log.h"
#include "importer/content_import.h"

#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    using namespace tillside;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The flag counts only as the third argument; any other third argument leads to the usage
    // text.
    const bool quiet = arguments.size() == 3 && arguments[2] == "--quiet";
    if (arguments.size() != 2 && !quiet) {
        fmt::print(stderr, "Usage: tillside-importer CONTENT_FOLDER GENERATED_FOLDER [--quiet]\n");
        return EXIT_FAILURE;
    }
    // Installed before the try block, so the error logged in the catch passes through it too.
    const LogCapture log([quiet](LogLevel level, std::string_view line) {
        if (!quiet || level != LogLevel::Info)
            fmt::print(stderr, "{}\n", line);
    });
    try {
        ImportContent(arguments[0], arguments[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        LogError("error: {}", failure.what());
        return EXIT_FAILURE;
    }
}
