#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tillside {

// Whole files, as bytes. ReadFile throws Error, naming the file and the reason, where TryReadFile gives nothing.
std::string ReadFile(const std::string& path);
std::optional<std::string> TryReadFile(const std::string& path);
bool FileExists(const std::string& path);

// Leaves either the old file or the whole new one, whenever the power fails. Creates missing folders; throws Error.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
// A file that is not there is no failure; one that stays throws Error.
void RemoveFile(const std::string& path);
// Creates the folder and its parents; throws Error.
void CreateFolders(const std::string& path);

// The place of an untrusted relative path below `root`. Gives nothing for a path that is empty or absolute, or that
// holds "..", a backslash or a control character.
std::optional<std::string> SafeJoin(const std::string& root, std::string_view relative);

// A fresh folder that is removed, with all that it holds, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& GetPath() const { return _path; }
    std::string PathOf(std::string_view name) const { return _path + "/" + std::string(name); }

private:
    std::string _path;
};

} // namespace tillside
