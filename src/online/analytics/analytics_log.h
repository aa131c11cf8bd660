#pragma once

#include <string>
#include <string_view>

namespace tillside {

// An analytics service that keeps to this machine: a file with one JSON object per line. A full file replaces
// "<path>.1", so the two never take much more than twice the limit.
class AnalyticsLog {
public:
    static constexpr size_t DefaultLimit = size_t{1} << 20;

    explicit AnalyticsLog(std::string path, size_t limit = DefaultLimit) : _path(std::move(path)), _limit(limit) {}

    // A line that can't be written is lost, with a warning; the game goes on.
    void Append(std::string_view line) const;

private:
    std::string _path;
    size_t _limit;
};

} // namespace tillside
