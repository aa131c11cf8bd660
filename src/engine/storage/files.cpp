/*
 * Reads, writes and removes whole files through the system's own calls, and leaves folders and
 * paths to std::filesystem. A write goes to a draft that takes the target's name only once it is
 * complete on the disk. Most failures become an Error that names the path, while the functions
 * that return an optional or a bool report them by their result.
 */
#include "engine/storage/files.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/storage/file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace tillside {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t ChunkBytes = 65'536;

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // It may take fewer bytes than it was offered, so what it took is cut from the front and
        // the rest is offered again.
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::string ReadFile(const std::string& path) {
    std::optional<std::string> bytes = TryReadFile(path);
    if (!bytes)
        throw Error("Cannot read {}: {}", path, std::strerror(errno));
    return std::move(*bytes);
}

std::optional<std::string> TryReadFile(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen())
        return std::nullopt;
    // Read straight into the text, sized by the file's length and a byte more to see its end at once; grown while more
    // comes, since a file may grow meanwhile and one of /proc says it has none.
    struct stat status{};
    const auto length = fstat(file.Get(), &status) == 0 && status.st_size > 0 ? static_cast<std::size_t>(status.st_size)
                                                                              : std::size_t{0};
    std::string bytes(length + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        // A file of 100 bytes gets 101: the first read fills 100 and the next finds the end
        // without growing. With a stated length of 0, the single byte fills up and the text grows
        // to 65,536, then doubles. There must be room before each read, since a read into no room
        // also returns 0, which would pass for the end.
        if (filled == bytes.size())
            bytes.resize(std::max(2 * bytes.size(), ChunkBytes));
        const ssize_t count = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0)
            break;
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // Made absolute first, since a bare name such as "a.txt" has an empty parent.
    CreateFolders(fs::absolute(path).parent_path());
    // The draft lies beside the target, because a rename replaces a file in one step only within
    // one file system.
    std::string draft = path + ".XXXXXX";
    const FileDescriptor file(mkostemp(draft.data(), O_CLOEXEC));
    // The order matters: were the rename to come before fsync, a power failure could leave the new
    // name on bytes that never reached the disk.
    if (file.IsOpen() && WriteAll(file, bytes) && fsync(file.Get()) == 0 && rename(draft.c_str(), path.c_str()) == 0)
        return;
    // Kept now, since unlink may overwrite errno.
    const int reason = errno;
    if (file.IsOpen())
        unlink(draft.c_str());
    throw Error("Cannot write {}: {}", path, std::strerror(reason));
}

void RemoveFile(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        throw Error("Cannot remove {}: {}", path, std::strerror(errno));
}

void CreateFolders(const std::string& path) {
    std::error_code failure;
    fs::create_directories(path, failure);
    if (failure)
        throw Error("Cannot create the folder {}: {}", path, failure.message());
}

std::optional<std::string> SafeJoin(const std::string& root, std::string_view relative) {
    // Any ".." is refused, even inside a name such as "a..b". A leading slash must be too, since
    // joining an absolute path would drop the root.
    if (relative.empty() || relative.starts_with('/') || relative.find("..") != std::string_view::npos ||
        relative.find('\\') != std::string_view::npos || HasControlCharacter(relative))
        return std::nullopt;
    return (fs::path(root) / relative).string();
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "tillside-XXXXXX") {
    // Replaces the X's in place, so that _path then names the real folder.
    if (!mkdtemp(_path.data()))
        throw Error("Cannot create the folder {}: {}", _path, std::strerror(errno));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace tillside
