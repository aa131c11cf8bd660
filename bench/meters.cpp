#include "meters.h"

#include "engine/base/error.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tillside {
namespace {

thread_local int64_t allocations = 0;

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The number of a line of /proc/PID/status, such as "PPid:" or "VmHWM:", or 0 without one. The number stands after
// a tab and spaces, which would end a parse from the colon at once.
double StatusOf(const std::filesystem::path& process, std::string_view key) {
    std::ifstream status(process / "status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) {
            std::istringstream value(line.substr(key.size()));
            double number = 0;
            return value >> number ? number : 0;
        }
    }
    return 0;
}

std::vector<std::filesystem::path> RunningChildren() {
    const double self = getpid();
    std::vector<std::filesystem::path> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; }) &&
            StatusOf(entry.path(), "PPid:") == self)
            children.push_back(entry.path());
    }
    return children;
}

} // namespace

double ChildrenSeconds() {
    double seconds = 0;
    for (const auto& child : RunningChildren()) {
        std::ifstream stat(child / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // After the name in parentheses: the state, ten numbers, then the user and the system time in ticks.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int index = 0; index < 13 && fields >> field; ++index) {
            if (index >= 11)
                ticks += std::stod(field);
        }
        seconds += ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return seconds;
}

double ChildrenPeakMegabytes() {
    double kilobytes = 0;
    for (const auto& child : RunningChildren())
        kilobytes += StatusOf(child, "VmHWM:");
    return kilobytes / 1024;
}

double ThreadSeconds() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessSeconds() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

double UnixSeconds() {
    return Read(CLOCK_REALTIME);
}

int64_t CountAllocations() {
    return allocations;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Samples::Percentile(double percent) const {
    if (_values.empty())
        throw Error("Nothing was measured");
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    return sorted[std::lround(percent / 100 * static_cast<double>(sorted.size() - 1))];
}

void Report(std::string_view figure, double value, double budget, std::string_view unit) {
    fmt::print("{:<72} {:>7.4g} {:<2}  budget {:>4} {:<2}  {}\n", figure, std::round(value * 1000) / 1000, unit, budget,
               unit, value <= budget ? "ok" : "over");
}

} // namespace tillside

// The program's own allocator stands in front of the C library's, for every library in it. The sanitizers have theirs.
#if !__has_feature(address_sanitizer)
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);

void* malloc(size_t size) noexcept {
    ++tillside::allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    ++tillside::allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size) noexcept {
    ++tillside::allocations;
    return __libc_realloc(memory, size);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
#endif
