/*
 * Answers GET and HEAD with the content of a file and a tag computed from it, or with 304 and no
 * body when the client already holds that tag.
 */
#include "standin/handlers/storage_host.h"

#include "engine/storage/crypto.h"
#include "engine/storage/files.h"
#include "standin/handlers/call.h"

#include <filesystem>

namespace tillside {

HttpResponse StorageHost::Handle(const Call& call) const {
    const HttpRequest& request = call.GetRequest();
    if (request.Method != HttpMethod::Get && request.Method != HttpMethod::Head)
        throw Refusal(HttpStatus::MethodNotAllowed, "method not allowed");
    std::optional<std::string> content = ReadBelowRoot(call.GetPath());
    if (!content)
        throw Refusal(HttpStatus::NotFound, "not found");

    // The hash covers the content alone, so a file rewritten with the same bytes keeps its tag.
    // The quotes belong to the tag and are compared too.
    const std::string tag = '"' + Sha256Hex(*content) + '"';
    if (request.Headers.Find("If-None-Match") == tag)
        return {.Status = HttpStatus::NotModified, .Headers = {{"ETag", tag}}};
    return {.Status = HttpStatus::Ok,
            .Headers = {{"ETag", tag}, {"Content-Type", "application/octet-stream"}},
            .Body = std::move(*content)};
}

std::optional<std::string> StorageHost::ReadBelowRoot(const std::string& relative) const {
    // Links are resolved before the comparison, since one could lead anywhere.
    std::error_code missing;
    const std::string root = std::filesystem::canonical(_root, missing);
    const std::optional<std::string> joined = SafeJoin(root, relative);
    if (missing || !joined)
        return std::nullopt;
    const std::string path = std::filesystem::canonical(*joined, missing);
    // The slash keeps out a sibling folder: for the root /srv/data, the path /srv/data2/x begins
    // with the root, but not with "/srv/data/".
    return path.starts_with(root + "/") && FileExists(path) ? TryReadFile(path) : std::nullopt;
}

} // namespace tillside
