#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <vector>

namespace tillside {
namespace {

// The stand-in server logs from its own thread.
std::recursive_mutex logMutex;
std::vector<const LogCapture::Sink*> captures;

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

spdlog::logger& Console() {
    static const std::shared_ptr<spdlog::logger> console = [] {
        auto logger = spdlog::stderr_color_mt("console");
        logger->set_pattern("%T.%e %^%l%$: %v");
        return logger;
    }();
    return *console;
}

} // namespace

void WriteLog(LogLevel level, std::string_view line) {
    const std::lock_guard lock(logMutex);
    if (captures.empty())
        Console().log(ConsoleLevel(level), line);
    else
        (*captures.back())(level, line);
}

LogCapture::LogCapture(Sink sink) : _sink(std::move(sink)) {
    const std::lock_guard lock(logMutex);
    captures.push_back(&_sink);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(logMutex);
    std::erase(captures, &_sink);
}

} // namespace tillside
