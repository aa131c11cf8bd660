/*
 * Loads pictures, videos and JSON from the storage host, the first two through a cache on disk.
 * Such a load goes through Locate, which refuses a bad endpoint, then IsDownloadRequired, which
 * asks the host whether the kept copy is still current, and if it isn't, through Download and
 * Store. The DownloadHelper methods forward to one Loader in the application's state, so the
 * network, folder, base URL and running downloads are shared between helpers. OnInjected and
 * SetBaseStorageUrl have to come before the first load.
 */
#include "online/downloads/download_helper.h"

#include "engine/base/app_state.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/graphics/bitmap.h"
#include "engine/net/network.h"
#include "engine/net/url.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "online/downloads/cached_file.h"

#include <list>

namespace tillside {
namespace {

constexpr std::string_view CacheFolderName = "cache";

// What the log calls a load.
constexpr std::string_view ImageKind = "Image";
constexpr std::string_view VideoKind = "Video";

// `encode` gives the bytes to keep.
void Store(std::string_view kind, const CachedFile& file, const HttpResponse& response, const auto& encode) {
    // A failed write ends here as a warning, so the load itself goes on.
    try {
        file.Write(encode(), response.Headers.Find("ETag").value_or(""));
    } catch (const Error& error) {
        LogWarning("{} caching failed with error: {}", kind, error.what());
    }
}

} // namespace

// The running application's downloads.
class DownloadHelper::Loader final : public Object {
public:
    Handle<INetwork> Network;
    std::string CacheFolder;
    std::string BaseStorageUrl;

    Task<Sprite> LoadImage(std::string endpoint) {
        const std::optional<CachedFile> file = Locate(ImageKind, endpoint);
        if (!file)
            co_return {};

        // A kept copy that can't be read or decoded isn't the end: control falls through to a
        // fresh download.
        if (!co_await IsDownloadRequired(endpoint, *file)) {
            if (const Sprite cached = Sprite::Decode(TryReadFile(file->GetPath()).value_or(""), endpoint))
                co_return cached;
        }

        const std::optional<HttpResponse> response = co_await Download(ImageKind, endpoint);
        if (!response)
            co_return {};
        // Decoded before anything is stored, so an error page that the host sends with a success
        // status doesn't get into the cache.
        std::optional<Bitmap> picture = Bitmap::Decode(response->Body);
        if (!picture) {
            LogWarning("Image load error: {} is not a picture", endpoint);
            co_return {};
        }
        // Whatever the host sends, the cache holds one format.
        Store(ImageKind, *file, *response, [&] { return picture->EncodePng(); });
        co_return Sprite::FromBitmap(std::move(*picture), endpoint);
    }

    Task<std::optional<std::string>> LoadVideo(std::string endpoint) {
        const std::optional<CachedFile> file = Locate(VideoKind, endpoint);
        if (!file)
            co_return std::nullopt;

        if (co_await IsDownloadRequired(endpoint, *file)) {
            if (const std::optional<HttpResponse> response = co_await Download(VideoKind, endpoint))
                Store(VideoKind, *file, *response, [&] { return response->Body; });
        }
        // After a failed or cancelled download this can still give an older copy from disk; with
        // none there, the caller gets the remote address.
        co_return FileExists(file->GetPath()) ? "file://" + file->GetPath() : UrlOf(endpoint);
    }

    Task<std::optional<std::string>> LoadJson(std::string endpoint) {
        // Goes past the cache and _activeDownloads, so Cancel doesn't reach it.
        HttpResponse response = co_await Network->Send({.Url = UrlOf(endpoint)});
        co_return response.Succeeded() ? std::optional(std::move(response.Body)) : std::nullopt;
    }

    // Every download, when no endpoint is given.
    void Cancel(const std::optional<std::string>& endpoint) {
        // Walks a copy, because completing an outcome may resume Download, which erases its entry
        // from the real list.
        for (const ActiveDownload& download : std::list(_activeDownloads)) {
            if (!endpoint || download.Endpoint == endpoint)
                download.Outcome.Complete(std::nullopt);
        }
    }

private:
    // Cancelling completes it with nothing.
    using Answer = TaskSource<std::optional<HttpResponse>>;

    struct ActiveDownload {
        std::string Endpoint;
        Answer Outcome;
    };

    // No slash is put between the two, so the base URL has to bring its own.
    std::string UrlOf(std::string_view endpoint) const { return BaseStorageUrl + PercentEncode(endpoint, "/"); }

    std::optional<CachedFile> Locate(std::string_view kind, std::string_view endpoint) const {
        if (endpoint.empty() || BaseStorageUrl.empty()) {
            LogWarning("<color=red> {} endPointUrl or StorageUrl is NULL. Download unavailable...", kind);
            return std::nullopt;
        }
        std::optional<CachedFile> file = CachedFile::Locate(CacheFolder, endpoint);
        if (!file)
            LogWarning("{} load error: [{}] is not a path below the storage", kind, PercentEncode(endpoint, "/"));
        return file;
    }

    Task<bool> IsDownloadRequired(std::string endpoint, CachedFile file) {
        // With the body or its ETag missing there is nothing to compare, so no request is made. An
        // ETag kept empty, from a host that sent none, still leads to a HEAD request, but without
        // a condition.
        const std::optional<std::string> etag = file.ReadEtag();
        if (!etag)
            co_return true;

        HttpRequest request{.Method = HttpMethod::Head, .Url = UrlOf(endpoint)};
        if (!etag->empty())
            request.Headers.Set("If-None-Match", *etag);
        // Any status but NotModified means a download, that of a failed request included.
        co_return (co_await Network->Send(std::move(request))).Status != HttpStatus::NotModified;
    }

    // Nothing, with a line in the log, unless it succeeds.
    Task<std::optional<HttpResponse>> Download(std::string_view kind, std::string endpoint) {
        // The iterator has to stay valid over the co_await while other downloads come and go,
        // which a list guarantees. Two loads of one endpoint get an entry each, and Cancel
        // completes both.
        const auto active = _activeDownloads.insert(_activeDownloads.end(), {endpoint, {}});
        Fetch(endpoint, active->Outcome);
        std::optional<HttpResponse> response = co_await active->Outcome.GetTask();
        _activeDownloads.erase(active);

        if (!response)
            LogInfo("{} load canceled: {}", kind, endpoint);
        else if (!response->Succeeded())
            LogWarning("{} load error: {}", kind, response->GetErrorText());
        else
            co_return response;
        co_return std::nullopt;
    }

    // Takes copies, since after a cancel the entry is erased while the request may still be under
    // way.
    Task<> Fetch(std::string endpoint, Answer answer) {
        answer.Complete(co_await Network->Send({.Url = UrlOf(endpoint)}));
    }

    std::list<ActiveDownload> _activeDownloads;
};

DownloadHelper::DownloadHelper() = default;
DownloadHelper::~DownloadHelper() = default;

DownloadHelper::Loader& DownloadHelper::GetLoader() {
    return AppState<Loader>();
}

void DownloadHelper::OnInjected() {
    // Written to the shared Loader, so the helper injected last decides.
    GetLoader().Network = _network.Get();
    GetLoader().CacheFolder = _dataFolder->PathOf(CacheFolderName);
}

void DownloadHelper::SetBaseStorageUrl(std::string storageUrl) {
    // An empty URL is logged, and the earlier one stays in use.
    if (storageUrl.empty())
        LogError("Storage url is NULL!!!");
    else
        GetLoader().BaseStorageUrl = std::move(storageUrl);
}

Task<Sprite> DownloadHelper::LoadImageAsync(std::string endPointUrl) {
    return GetLoader().LoadImage(std::move(endPointUrl));
}

Task<std::optional<std::string>> DownloadHelper::LoadVideoAsyncPath(std::string endPointUrl) {
    return GetLoader().LoadVideo(std::move(endPointUrl));
}

Task<std::optional<std::string>> DownloadHelper::DownloadJson(std::string endPointUrl) {
    return GetLoader().LoadJson(std::move(endPointUrl));
}

void DownloadHelper::CancelTask(const std::string& endPointUrl) {
    GetLoader().Cancel(endPointUrl);
}

void DownloadHelper::CancelAllTasks() {
    GetLoader().Cancel(std::nullopt);
}

} // namespace tillside
