#pragma once

#include "engine/base/object.h"
#include "engine/storage/file_descriptor.h"

#include <string>
#include <string_view>

namespace tillside {

// The folder where a program keeps what must last, held against other instances for as long as this object lives.
class DataFolder final : public Object {
public:
    // $XDG_DATA_HOME/<application>, or ~/.local/share/<application>.
    static std::string DefaultPath(std::string_view application);

    // Creates the folder if need be. Throws Error, with one line for the player, when it is unwritable or in use.
    explicit DataFolder(const std::string& path);

    // Both are absolute.
    const std::string& GetPath() const { return _path; }
    std::string PathOf(std::string_view name) const { return _path + "/" + std::string(name); }

private:
    std::string _path;
    FileDescriptor _lock;
};

} // namespace tillside
