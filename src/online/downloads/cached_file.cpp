/*
 * Pairs a cached body with a small text file for its ETag, and reads or writes the two together.
 */
#include "online/downloads/cached_file.h"

#include "engine/storage/files.h"

namespace tillside {

std::optional<CachedFile> CachedFile::Locate(const std::string& cacheFolder, std::string_view endpoint) {
    std::optional<std::string> path = SafeJoin(cacheFolder, endpoint);
    if (!path)
        return std::nullopt;

    // "a.png" gets "a_etag.txt"; a name without a dot is taken whole, since substr accepts npos as
    // a length.
    const std::string fileName = path->substr(path->rfind('/') + 1);
    const std::string stem = fileName.substr(0, fileName.rfind('.'));
    return CachedFile(std::move(*path), cacheFolder + "/" + stem + "_etag.txt");
}

std::optional<std::string> CachedFile::ReadEtag() const {
    // An ETag without its body is no use: the host could answer that nothing changed, with nothing
    // here to show.
    return FileExists(_path) ? TryReadFile(_etagPath) : std::nullopt;
}

void CachedFile::Write(std::string_view body, std::string_view etag) const {
    WriteFileAtomically(_path, body);
    WriteFileAtomically(_etagPath, etag);
}

} // namespace tillside
