#pragma once

#include "engine/base/task.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tillside {

// One file of the content.
struct Asset {
    std::string Path;      // "art/icons/soft.svg"
    std::string Name;      // "soft"
    std::string Extension; // ".svg"
    std::string File;      // where it is on the disk
};

// The content of the running application: the files below its root folders, by path, by name and by label.
class Assets final : public Object {
public:
    static Assets& Current();

    // "content" and "generated", next to the program or in its installation's share folder.
    static std::vector<std::string> DefaultRoots();
    // Its files hide those of the same path in earlier roots.
    void AddRoot(const std::string& folder);

    const Asset* Find(std::string_view path) const;
    // By name and extension, anywhere below a top folder: FindByName("art", "soft", ".svg").
    const Asset* FindByName(std::string_view topFolder, std::string_view name, std::string_view extension) const;
    // Those below a folder, ordered by path.
    std::vector<const Asset*> Below(std::string_view folder) const;
    // "labels.xml" gives labels to files and folders: <Label name="Level1" paths="scenes/levels/Level1.xml art/kiosk"/>
    std::vector<const Asset*> WithLabel(std::string_view label) const;

    // Throw Error when the file is missing or unreadable.
    std::string Read(const Asset& asset) const;
    std::string Read(std::string_view path) const;

    // Brings a label's files into memory, a few each frame. Fails for a label without files.
    Task<> Preload(std::string label);
    // Lets go of the preloaded files that carry none of these labels.
    void ReleaseAllBut(const std::vector<std::string>& labels);

private:
    std::unordered_map<std::string, Asset> _byPath;
    std::unordered_map<std::string, const Asset*> _byName;
    // Pairs that share a name, which is an error once that name is asked for.
    std::vector<std::pair<const Asset*, const Asset*>> _ambiguous;
    std::unordered_map<const Asset*, std::string> _preloaded;
};

} // namespace tillside
