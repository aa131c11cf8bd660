#pragma once

#include "core/balance/ports/json_downloader.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "engine/graphics/sprite.h"

#include <optional>
#include <string>

namespace tillside {

class DataFolder;
class INetwork;

// Fetches pictures, videos and JSON from the storage host. An endpoint is a path below the host's base address.
// Pictures and videos are kept on disk, and used again for as long as the host confirms their ETag.
//
// A load that nobody awaits any more still reaches the cache, for the next one who asks.
class DownloadHelper final : public IJsonDownloader {
public:
    DownloadHelper();
    ~DownloadHelper() override;

    // The address ends in "/".
    static void SetBaseStorageUrl(std::string storageUrl);

    // Empty on any failure.
    static Task<Sprite> LoadImageAsync(std::string endPointUrl);
    // The "file://" address of the cached copy, else the remote address to stream from; nothing for a bad endpoint.
    static Task<std::optional<std::string>> LoadVideoAsyncPath(std::string endPointUrl);
    // Never cached.
    Task<std::optional<std::string>> DownloadJson(std::string endPointUrl) override;

    // Ends the download of one picture or video, or of all, as if it had failed.
    static void CancelTask(const std::string& endPointUrl);
    static void CancelAllTasks();

private:
    class Loader;

    static Loader& GetLoader();
    void OnInjected() override;

    Inject<INetwork> _network{this};
    Inject<DataFolder> _dataFolder{this};
};

} // namespace tillside
