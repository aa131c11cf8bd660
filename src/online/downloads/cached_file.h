#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tillside {

// The place on disk of one downloaded file, and of the ETag that it came with.
class CachedFile {
public:
    // Nothing for an endpoint that would lead out of the folder.
    static std::optional<CachedFile> Locate(const std::string& cacheFolder, std::string_view endpoint);

    const std::string& GetPath() const { return _path; }
    // Nothing unless both files are there.
    std::optional<std::string> ReadEtag() const;
    // The ETag is written last, so it never vouches for a body that isn't whole. Throws Error.
    void Write(std::string_view body, std::string_view etag) const;

private:
    CachedFile(std::string path, std::string etagPath) : _path(std::move(path)), _etagPath(std::move(etagPath)) {}

    std::string _path;
    std::string _etagPath;
};

} // namespace tillside
