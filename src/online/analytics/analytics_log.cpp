/*
 * Opens the file anew for each line, so no handle stays open between calls and the line after a
 * rename simply starts a new file.
 */
#include "online/analytics/analytics_log.h"

#include "engine/base/log.h"

#include <cstdio>
#include <fstream>

namespace tillside {

void AnalyticsLog::Append(std::string_view line) const {
    std::ofstream file(_path, std::ios::app | std::ios::binary);
    file << line << '\n' << std::flush;
    if (!file) {
        LogWarning("Can't write to {}", _path);
        return;
    }

    // In append mode the position after the flush is the file's size, this line included.
    const bool full = static_cast<size_t>(file.tellp()) >= _limit;
    if (full && std::rename(_path.c_str(), (_path + ".1").c_str()) != 0)
        LogWarning("Can't set {} aside", _path);
}

} // namespace tillside
