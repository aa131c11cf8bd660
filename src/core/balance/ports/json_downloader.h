#pragma once

#include "engine/base/task.h"

#include <optional>
#include <string>

namespace tillside {

// Fetches texts from the storage host.
class IJsonDownloader : public virtual Object {
public:
    // Gives nothing when the request does not succeed.
    virtual Task<std::optional<std::string>> DownloadJson(std::string endPointUrl) = 0;
};

} // namespace tillside
