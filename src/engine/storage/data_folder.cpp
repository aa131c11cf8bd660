#include "engine/storage/data_folder.h"

#include "engine/base/error.h"
#include "engine/storage/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>

namespace tillside {
namespace {

std::string Created(const std::string& path) {
    CreateFolders(path);
    return std::filesystem::canonical(path);
}

} // namespace

std::string DataFolder::DefaultPath(std::string_view application) {
    // The XDG rules have a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fmt::format("{}/{}", data, application);
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return fmt::format("{}/.local/share/{}", home, application);
    throw Error("There is no home folder to keep data in; name a data folder");
}

DataFolder::DataFolder(const std::string& path)
    : _path(Created(path)), _lock(open(PathOf("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (!_lock.IsOpen() || access(_path.c_str(), W_OK) != 0)
        throw Error("Cannot write to the data folder {}: {}", _path, std::strerror(errno));
    // The system lets go of this lock however the process ends, so a crash never leaves a stale one.
    if (flock(_lock.Get(), LOCK_EX | LOCK_NB) == 0)
        return;
    if (errno == EWOULDBLOCK)
        throw Error("The data folder {} is in use by another instance", _path);
    throw Error("Cannot lock the data folder {}: {}", _path, std::strerror(errno));
}

} // namespace tillside
